// Sweep control and feature flags of the table-page driver against the simulated table device: the sweep
// block and its user copy, the write order and the truncated values of the sweep writes, the feature-flag
// reads and digit writes, and the steps that have nothing to send.
#include "QelTableDriverTestSupport.h"

#include "drivers/QelMakerCodes.h"
#include "drivers/ReadWritePageListItemsHolder.h"
#include "parameters/FeaturesFlagsHolder.h"
#include "platform/DateUtils.h"

namespace {

using TTriples = std::vector<std::tuple<int, int, int>>;

constexpr Word SimType = 0x3C;
constexpr Cardinal SimId = 0x123456;

class QelTableSweepTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Dev = CreateOwned<TTestTableDriver>(nullptr);
        IdentifyQelDevice(Dev.get(), SimType, SimId);
    }

    std::vector<TQelRequest> Run() { return RunBatchOnSim(Dev.get(), Sim); }

    void ReadSweep()
    {
        Dev->ClearBatchList();
        Dev->AddBatchListItem([this] { return Dev->ReadSweepControl_Cmd202(); });
        Run();
    }

    TSweepControlDataSettingsHolder* Sweep() const { return Dev->SweepControlDataSettings(); }
    TUserSweepControlDataSettings* User() const { return Sweep()->UserSweepControlSettings(); }

    TOwnedPtr<TTestTableDriver> Dev;
    TSimQelTableDevice Sim{SimType, SimId, 5};
};

TEST_F(QelTableSweepTest, SweepBlockAndItsUserCopy)
{
    Sim.SweepControl().Long.SamplingOffsetTenthUs = 0x007B;
    Sim.SweepControl().Short.LengthMs = 7;
    TScopedClock clock([] { return 45000.5; });
    ReadSweep();
    EXPECT_EQ(Sweep()->SensorIndex(), 1);
    EXPECT_EQ(Sweep()->FrequencyInHz(), 50000u);
    EXPECT_EQ(Sweep()->ShortSweepLengthInMSec(), 7.0);
    EXPECT_EQ(Sweep()->LongWindowPosInSampleCount(), 100u);
    EXPECT_DOUBLE_EQ(Sweep()->LongSamplingOffsetInUSec(), 12.3);
    EXPECT_EQ(Sweep()->LastUpdateTime(), 45000.5);
    EXPECT_FALSE(Sweep()->IsAnyUserSettingsChanged());
    EXPECT_EQ(User()->ShortSweepLengthInMSec(), 7.0);

    // A short block changes nothing.
    Dev->ReadSweepControl_Cmd202();
    TakeFrame(Dev.get());
    EXPECT_EQ(FeedAnswer(Dev.get(), 202, ES() + TBytes(29, 0)), cerr_UNKOWNCMD);
    EXPECT_EQ(Sweep()->FrequencyInHz(), 50000u);

    // Assigning copies the device values, the time and the user values.
    auto copy = CreateOwned<TSweepControlDataSettingsHolder>(nullptr);
    User()->SetLongFixGain(9);
    copy->Assign(Sweep());
    EXPECT_EQ(copy->ShortSweepLengthInMSec(), 7.0);
    EXPECT_EQ(copy->LastUpdateTime(), 45000.5);
    EXPECT_EQ(copy->UserSweepControlSettings()->LongFixGain(), 9);
    EXPECT_EQ(copy->GetChangedUserSettingsList(), USwBit(tUSwC_LongFixGain));
}

TEST_F(QelTableSweepTest, ChangedSettingsAreWrittenInOrderAndTruncated)
{
    ReadSweep();
    EXPECT_FALSE(Dev->PrepareWriteChangedSweepControlSettingsWriteBatch());
    User()->SetShortSweepLengthInMSec(12.9);
    User()->SetLongFixGain(6);
    ASSERT_TRUE(Dev->PrepareWriteChangedSweepControlSettingsWriteBatch());
    const std::vector<TQelRequest> sent = Run();
    EXPECT_EQ(CmdsWithTwoBytes(sent), (TTriples{{130, 0, 0}, {201, 129, -1}, {203, 8, 0}, {203, 128, 0}, {130, 0, 0}}));
    EXPECT_EQ(sent[0].Data.back(), 85);
    EXPECT_EQ(sent[2].Data, (TBytes{8} + U32(6)));
    EXPECT_EQ(sent[3].Data, (TBytes{128} + U32(12)));
    EXPECT_EQ(sent[4].Data.back(), 0);
    EXPECT_EQ(Sim.SweepControl().Long.FixGain, 6);
    EXPECT_EQ(Sim.SweepControl().Short.LengthMs, 12);
    // Each answer carried the whole block; afterwards device and user values agree.
    EXPECT_EQ(Sweep()->ShortSweepLengthInMSec(), 12.0);
    EXPECT_FALSE(Sweep()->IsAnyUserSettingsChanged());
    EXPECT_EQ(Dev->SweepControlSuccessedCmdList(), USwBit(tUSwC_LongFixGain) | USwBit(tUSwC_ShortSweepLengthInMSec));

    // Only the selected settings go out; the other edits are dropped at the end.
    User()->SetLongFixGain(2);
    User()->SetFrequencyInHz(1000);
    ASSERT_TRUE(Dev->PrepareWriteSelectedSweepControlSettingsWriteBatch(USwBit(tUSwC_LongFixGain)));
    EXPECT_EQ(CmdsWithTwoBytes(Run()), (TTriples{{130, 0, 0}, {201, 129, -1}, {203, 8, 0}, {130, 0, 0}}));
    EXPECT_EQ(User()->FrequencyInHz(), 50000u);
    EXPECT_EQ(Sim.SweepControl().Frequency, 50000u);
    EXPECT_FALSE(Dev->PrepareWriteSelectedSweepControlSettingsWriteBatch(0));
}

TEST_F(QelTableSweepTest, StartSweepAnswer)
{
    Dev->StartSweepOneShootModeOn();
    TakeFrame(Dev.get());
    ASSERT_EQ(FeedAnswer(Dev.get(), 201, ES() + TBytes{3}), cerr_OK);
    EXPECT_EQ(Dev->StartSweepRemainingCycleCount(), 3);
    EXPECT_EQ(Dev->StartSweepMeasuringCycleCount(), 1);
    EXPECT_EQ(FeedAnswer(Dev.get(), 201, ES()), cerr_UNKOWNCMD);
    EXPECT_EQ(Dev->StartSweepRemainingCycleCount(), 3);
    // Nothing in this layer decodes the extended variables.
    Dev->ReadDeviceVariablesExtCmd141();
    TakeFrame(Dev.get());
    EXPECT_EQ(FeedAnswer(Dev.get(), 141, ES() + TBytes(10, 0)), cerr_UNKOWNCMD);
}

class QelTableFlagsTest : public QelTableSweepTest
{
protected:
    void SetUp() override
    {
        QelTableSweepTest::SetUp();
        TFeatureDigitsItems* digits = Flags()->FeatureFlagsDigits();
        // Digit n is nibble n - 1 of the 32-bit value (a field is named by its highest bit).
        digits->AddNewItem(1, 0, 3, true, true, QStringLiteral("d1"));
        digits->AddNewItem(2, 0, 7, true, true, QStringLiteral("d2"));
        digits->AddNewItem(3, 1, 3, true, true, QStringLiteral("d3"));
    }

    TDevFeatureFlagsHolder* Flags() const { return Dev->DevFeatureFlagsHolder(); }
    TFeatureDigitsItem* Digit(int aId) const { return Flags()->FeatureFlagsDigits()->FoundItemByDigitID(aId); }

    void ReadFlags()
    {
        Dev->ClearBatchList();
        Dev->AddBatchListItem([this] { return Dev->ReadFeatureFlags(); });
        Run();
    }
};

TEST_F(QelTableFlagsTest, ReadMarksTheValueSavedAndDownloaded)
{
    EXPECT_FALSE(Flags()->UsedOn());
    ReadFlags();
    EXPECT_EQ(Flags()->FeatureFlagsValue(), 0x00012345u);
    EXPECT_TRUE(Flags()->UsedOn());
    EXPECT_EQ(Flags()->SavedFeatureFlagsValue(), 0x00012345u);
    EXPECT_TRUE(Flags()->IsAllByteDownlowdedOk());
    EXPECT_EQ(Digit(3)->Value(), 3);

    // An answer for another digit than the one asked for changes only the value.
    Digit(2)->SetValue(9);
    Dev->SetFeatureFlags_Cmd206(QelMakerCodes::FactoryCode, 1, 7);
    TakeFrame(Dev.get());
    ASSERT_EQ(FeedAnswer(Dev.get(), 206, ES() + TBytes{2} + U32(0x00012395)), cerr_OK);
    EXPECT_EQ(Flags()->FeatureFlagsValue(), 0x00012395u);
    EXPECT_TRUE(Flags()->IsSelectedByteModified(0));
    // A short answer is refused.
    EXPECT_EQ(FeedAnswer(Dev.get(), 206, ES() + TBytes{0, 1, 2, 3}), cerr_UNKOWNCMD);
    EXPECT_EQ(Flags()->FeatureFlagsValue(), 0x00012395u);
}

TEST_F(QelTableFlagsTest, ChangedDigitsAreWrittenOneByOne)
{
    ReadFlags();
    EXPECT_FALSE(Dev->PrepareWriteAllChangedFeatureFlagsSettingsWriteBatch());
    Digit(1)->SetValue(9);
    Digit(3)->SetValue(6);
    ASSERT_TRUE(Dev->PrepareWriteAllChangedFeatureFlagsSettingsWriteBatch());
    const std::vector<TQelRequest> sent = Run();
    ASSERT_EQ(Commands(sent), (std::vector<int>{130, 206, 206, 130}));
    EXPECT_EQ(sent[1].Data, (TBytes{Byte(QelMakerCodes::FactoryCode >> 8), Byte(QelMakerCodes::FactoryCode), 1, 9}));
    EXPECT_EQ(sent[2].Data, (TBytes{Byte(QelMakerCodes::FactoryCode >> 8), Byte(QelMakerCodes::FactoryCode), 3, 6}));
    EXPECT_EQ(Sim.FeatureFlags(), 0x00012649u);
    EXPECT_EQ(Flags()->FeatureFlagsValue(), 0x00012649u);
    EXPECT_FALSE(Flags()->IsAnyByteModified());

    // One digit alone.
    Digit(2)->SetValue(1);
    EXPECT_FALSE(Dev->PrepareWriteSelectedFeatureFlagsSettingsWriteBatch(7));
    ASSERT_TRUE(Dev->PrepareWriteSelectedFeatureFlagsSettingsWriteBatch(2));
    EXPECT_EQ(CmdsWithTwoBytes(Run()), (TTriples{{130, 0, 0}, {206, QelMakerCodes::FactoryCode >> 8, QelMakerCodes::FactoryCode & 0xFF}, {130, 0, 0}}));
    EXPECT_EQ(Sim.FeatureFlags(), 0x00012619u);

    // Two edited digits of one byte: the answer to the first does not undo the edit of the second.
    Digit(1)->SetValue(5);
    Digit(2)->SetValue(7);
    ASSERT_TRUE(Dev->PrepareWriteAllChangedFeatureFlagsSettingsWriteBatch());
    const std::vector<TQelRequest> both = Run();
    ASSERT_EQ(both.size(), 4u);
    EXPECT_EQ(both[2].Data, (TBytes{Byte(QelMakerCodes::FactoryCode >> 8), Byte(QelMakerCodes::FactoryCode), 2, 7}));
    EXPECT_EQ(Sim.FeatureFlags(), 0x00012675u);
    EXPECT_FALSE(Flags()->IsAnyByteModified());
}

TEST_F(QelTableFlagsTest, FlagsReadAfterAParameterRead)
{
    Dev->ClearBatchList();
    Dev->AddBatchTo_GetInfosAfterParamRDBatch();
    EXPECT_EQ(CmdsWithTwoBytes(Run()), (TTriples{{131, 96, -1}}));
    EXPECT_TRUE(Dev->FeatureFlagsRWPossibleUseTested());
    Dev->FlagsSupported = true;
    Dev->ClearBatchList();
    Dev->AddBatchTo_GetInfosAfterParamRDBatch();
    EXPECT_EQ(CmdsWithTwoBytes(Run()), (TTriples{{206, 0, 0}}));
}

// A request step whose subject is gone has nothing to send: it answers true and leaves no request behind, so
// that the engine passes it instead of sending the previous request again.
TEST_F(QelTableFlagsTest, StepsWithNothingToSendLeaveNoRequest)
{
    // The page read with no page at the cursor.
    Dev->ReadWritePageItemsListForParams()->ClearAndInitLastSelectedItem();
    Dev->PrepareParamReadBatchWFTPg();
    const TBatchListItem* pageStep = Dev->BatchList().Items(1);
    ASSERT_TRUE(pageStep && pageStep->QueryFnc);
    ASSERT_TRUE(Dev->ExitRemote());
    TakeFrame(Dev.get());
    EXPECT_TRUE(pageStep->QueryFnc());
    EXPECT_FALSE(Dev->OutgoingFrameReady());

    // The sweep write of a control index no setting has.
    User()->SetLongFixGain(1);
    ASSERT_TRUE(Dev->PrepareWriteSelectedSweepControlSettingsWriteBatch(USwBit(tUSwC_LongFixGain)));
    const TBatchListItem* sweepStep = Dev->BatchList().Items(3);
    ASSERT_TRUE(sweepStep && sweepStep->QueryFnc);
    ASSERT_TRUE(Dev->RdEchoListPairCmd136(131)); // leaves 131 as the last index
    TakeFrame(Dev.get());
    EXPECT_TRUE(sweepStep->QueryFnc());
    EXPECT_FALSE(Dev->OutgoingFrameReady());

    // The digit write of a digit the holder does not describe: the write batch passes it.
    Digit(1)->SetDigitID(300);
    Digit(300)->SetValue(4);
    ASSERT_TRUE(Dev->PrepareWriteAllChangedFeatureFlagsSettingsWriteBatch());
    EXPECT_EQ(Commands(Run()), (std::vector<int>{130, 130}));
}

} // namespace
