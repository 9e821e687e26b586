// The TM450 driver's batches, run against a small TM450: their command sequences, the conditions that pick
// the steps of a parameter read or write, the unit changes, the volume table, the oscilloscope read, the
// recording batch's groups, and the check of the settings before a write.
#include "TM450TestSupport.h"

#include "drivers/OscDataHolder.h"
#include "service/VMTContainer.h"

// The file's own names, apart from those of the files compiled with it.
namespace TM450BatchesTestFile {

namespace {

using TCmds = std::vector<int>;
// A request as command and first data byte (-1 without data).
using TStep = std::pair<int, int>;

std::vector<TStep> Steps(const std::vector<TQelRequest>& aRequests)
{
    std::vector<TStep> result;
    for (const TQelRequest& request : aRequests)
        result.emplace_back(request.Cmd, request.Data.empty() ? -1 : request.Data[0]);
    return result;
}

class TM450BatchTest : public TM450Fixture
{};

} // namespace

TEST_F(TM450BatchTest, MeasurementStatusAndStartInformation)
{
    Dev->PrepareMeasBatch();
    EXPECT_EQ(Commands(Run()), (TCmds{48, 2, 3}));
    Dev->SetDeviceCalUzemMod(true);
    Dev->PrepareMeasBatch();
    EXPECT_EQ(Commands(Run()), (TCmds{48, 3}));
    Dev->PrepareGetDeviceStatusBatch();
    EXPECT_EQ(Commands(Run()), (TCmds{15, 48}));

    Model.Points = {{1, 10}, {2, 20}};
    EXPECT_TRUE(Dev->NeedReadParamsAtReadOscData());
    Dev->PrepareStartInfoBatch();
    EXPECT_EQ(Steps(Run()), (std::vector<TStep>{{160, 0}, {160, 1},  {160, 2},  {160, 3}, {160, 4},  {160, 5}, {14, -1},
                                                {15, -1}, {48, -1},  {132, -1}, {54, 1},  {54, 2},   {54, 3},  {54, 4},
                                                {134, 0}, {134, 1},  {134, 2},  {134, 3}, {142, -1}, {140, 0}, {140, 1},
                                                {50, -1}, {162, -1}, {164, 2},  {164, 3}, {164, 4}}));
    EXPECT_FALSE(Dev->NeedReadParamsAtReadOscData());
    EXPECT_EQ(Params()->GetPValueATString(75), QStringLiteral("FR12"));
    EXPECT_EQ(Dev->VMT_Table()->GetItem(1)->OutputValue(), 20.0f);

    // An empty table: no point is read.
    Model.Points.clear();
    Dev->PrepareVMTReadBatch();
    EXPECT_EQ(Commands(Run()), (TCmds{142}));
}

TEST_F(TM450BatchTest, ParameterReadTakesOneGroupPerMarkedCondition)
{
    struct TCase
    {
        int Param;
        std::vector<TStep> Steps;
    };
    const TCase cases[] = {
        {13, {{132, -1}}},
        {80, {{54, 1}, {54, 2}, {54, 3}, {54, 4}}},
        {17, {{15, -1}}},
        {7, {{134, 0}}},
        {4, {{134, 1}}},
        {8, {{134, 2}}},
        {9, {{134, 3}}},
        {66, {{156, -1}}},
        {75, {{160, 0}}},
        {76, {{160, 1}}},
        {77, {{160, 2}}},
        {72, {{160, 3}}},
        {73, {{160, 4}}},
        {74, {{160, 5}}},
        {46, {{164, 2}}},
        {47, {{164, 3}}},
        {50, {{164, 4}}},
        {44, {{162, -1}}},
        {21, {{142, -1}}},
        {23, {{148, -1}}},
        // The polling address is read with the identity, not by this batch.
        {19, {}},
    };
    for (const TCase& c : cases) {
        Params()->ClearAll_DownloadUploadCheckedState();
        Mark(c.Param);
        Dev->PrepareParamReadBatch();
        EXPECT_EQ(Steps(Run()), c.Steps) << "P" << c.Param;
    }
    // Several conditions keep the table's order.
    Params()->ClearAll_DownloadUploadCheckedState();
    for (int p : {23, 5, 11, 0})
        Mark(p);
    Dev->PrepareParamReadBatch();
    EXPECT_EQ(Commands(Run()), (TCmds{132, 54, 54, 54, 54, 134, 148}));
}

TEST_F(TM450BatchTest, ParameterWriteTakesOneGroupPerMarkedCondition)
{
    struct TCase
    {
        int Param;
        std::vector<TStep> Steps;
    };
    const TCase cases[] = {
        // The generator mode and the units decide the PV's unit: the range is read back after them.
        {1, {{53, 1}, {53, 2}, {15, 0}}},
        {5, {{135, 0}}},
        {3, {{135, 1}}},
        {6, {{135, 2}}},
        {10, {{135, 3}}},
        {12, {{133, 0}}},
        {11, {{133, 0}, {15, 0}}},
        {16, {{35, 0}}},
        {2, {{53, 3}, {53, 4}, {15, 0}}},
        {18, {{34, 0}}},
        {19, {{6, 0}}},
        {75, {{161, 0}}},
        {76, {{161, 0}}},
        {73, {{161, 0}}},
        {72, {{161, 0}}},
        {45, {{165, 0}}},
        {48, {{165, 0}}},
        {49, {{165, 0}}},
        {43, {{163, 0}}},
        // Read-only or derived values are not written.
        {41, {}},
        {77, {}},
    };
    for (const TCase& c : cases) {
        Params()->ClearAll_DownloadUploadCheckedState();
        Mark(c.Param);
        Dev->PrepareParamWriteBatch();
        // Only the variable of command 53 and the pair of command 135 are compared beside the command.
        std::vector<TStep> steps = Steps(Run());
        for (TStep& step : steps)
            if (step.first != 53 && step.first != 135)
                step.second = 0;
        EXPECT_EQ(steps, c.Steps) << "P" << c.Param;
    }
}

// A write cut off, or refused in part, leaves its record with the marked parameters of every request the
// device did not accept; a group of two requests counts as written only once its second is accepted. The
// record ends when it is taken.
TEST_F(TM450BatchTest, AWriteRecordsWhatTheDeviceDidNotAccept)
{
    struct TCase
    {
        const char* Name;
        int Answered;
        std::set<int> Refused;
        std::vector<int> NotWritten;
    };
    // The requests: 53 (level), 53 (distance), 135 pair 0, 133, 34, and the range read after the units (15).
    const TCase cases[] = {
        {"all accepted", 6, {}, {}},
        {"cut at the first request", 0, {}, {1, 5, 13, 18}},
        {"cut inside the unit group", 1, {}, {1, 5, 13, 18}},
        {"cut at the error delay", 3, {}, {13, 18}},
        {"the pair refused, the rest accepted", 6, {2}, {5}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Params()->ClearAll_DownloadUploadCheckedState();
        for (int p : {1, 5, 13, 18})
            Mark(p);
        Dev->PrepareParamWriteBatch();
        const std::vector<TQelRequest> sent = RunBatchCutAfter(Dev, Model.Responder(), c.Answered, c.Refused);
        ASSERT_EQ(Steps(sent).size(), size_t(std::min(c.Answered + 1, 6)));
        EXPECT_EQ(Dev->TakeParametersNotWritten(), c.NotWritten);
        EXPECT_TRUE(Dev->TakeParametersNotWritten().empty());
    }

    // Only the answer to the write's own request confirms it: the pair's request goes unanswered, and the
    // accepted read of the same pair that follows it confirms nothing.
    Params()->ClearAll_DownloadUploadCheckedState();
    Mark(5);
    Dev->PrepareParamWriteBatch();
    ASSERT_EQ(Steps(RunBatchCutAfter(Dev, Model.Responder(), 0)), (std::vector<TStep>{{135, 0}}));
    ASSERT_TRUE(Dev->RdParamPairs(0));
    const TQelRequest read = TakeRequest(Dev);
    ASSERT_EQ(FeedAnswer(Dev, read.Cmd, Model.Answer(read)), cerr_OK);
    EXPECT_EQ(Dev->TakeParametersNotWritten(), std::vector<int>{5});
}

TEST_F(TM450BatchTest, WritesCarryTheSettingsInTheirWireLayout)
{
    ASSERT_NO_FATAL_FAILURE(Set(0, 0));
    ASSERT_NO_FATAL_FAILURE(Set(1, 2));
    ASSERT_NO_FATAL_FAILURE(Set(11, 3));
    ASSERT_NO_FATAL_FAILURE(Set(12, 1));
    ASSERT_NO_FATAL_FAILURE(Set(13, 5));
    ASSERT_NO_FATAL_FAILURE(Set(16, 100));
    ASSERT_NO_FATAL_FAILURE(Set(17, 4000));
    ASSERT_NO_FATAL_FAILURE(Set(2, 3));
    for (int p : {11, 16, 17})
        Mark(p);
    Dev->PrepareParamWriteBatch();
    const std::vector<TQelRequest> sent = Run();
    ASSERT_EQ(Commands(sent), (TCmds{133, 35, 15}));
    EXPECT_EQ(sent[0].Data, (TBytes{3, 1, 5}));
    // A volume output mode ranges in the volume unit: system 0, digit 3 is 61.
    EXPECT_EQ(sent[1].Data, (TBytes{61} + FloatBytes(4000) + FloatBytes(100)));

    Params()->ClearAll_DownloadUploadCheckedState();
    Params()->SetPStrValue(75, QStringLiteral("FR-7"));
    Mark(75);
    Dev->PrepareParamWriteBatch();
    const std::vector<TQelRequest> id = Run();
    ASSERT_EQ(id.size(), 1u);
    EXPECT_EQ(id[0].Data, (TBytes{0x1C, 0x5B, 0, 'F', 'R', '-', '7', 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(TM450BatchTest, UnitCodesMarkedForWriteBecomeSystemAndDigit)
{
    // Metres as the length code: system 0, digit 0, and the level and distance written in metres.
    ASSERT_NO_FATAL_FAILURE(Set(0, 1));
    ASSERT_NO_FATAL_FAILURE(Set(1, 1));
    ASSERT_NO_FATAL_FAILURE(Set(80, 45));
    Mark(80);
    Dev->PrepareParamWriteBatch();
    const std::vector<TQelRequest> sent = Run();
    ASSERT_EQ(Steps(sent), (std::vector<TStep>{{53, 1}, {53, 2}, {15, -1}}));
    for (const TQelRequest& request : {sent[0], sent[1]})
        EXPECT_EQ(request.Data[1], 45);
    EXPECT_EQ(P(0), 0);
    EXPECT_EQ(P(1), 0);
    EXPECT_TRUE(Params()->GetPDwlUplCheckedState(0));
    EXPECT_TRUE(Params()->GetPDwlUplCheckedState(1));
    EXPECT_FALSE(Params()->GetPDwlUplCheckedState(80));

    // A unit change whose volume code has no reverse ends at its control step: no unit is written.
    Dev->ClearBatchList();
    Dev->AddBatchTo_ChangeVolAndDistUnitBatch(49, 77, true);
    EXPECT_TRUE(Run().empty());
    // Both known: the four variables get the new units, then everything is read again.
    Model.LengthUnit = 47;
    Model.VolumeUnit = 112;
    Dev->ClearBatchList();
    Dev->AddBatchTo_ChangeVolAndDistUnitBatch(47, 112, true);
    const std::vector<TQelRequest> change = Run();
    ASSERT_GE(change.size(), 4u);
    EXPECT_EQ(Steps({change.begin(), change.begin() + 4}), (std::vector<TStep>{{53, 1}, {53, 2}, {53, 3}, {53, 4}}));
    EXPECT_EQ(change[0].Data[1], 47);
    EXPECT_EQ(change[2].Data[1], 112);
    EXPECT_EQ(change[4].Cmd, 12);
    EXPECT_EQ(P(0), 1);
    EXPECT_EQ(P(80), 47);
    EXPECT_EQ(P(81), 112);
}

TEST_F(TM450BatchTest, VolumeTableWritesOnlyWhatItHolds)
{
    TVMTHolder* table = Dev->VMT_Table();
    table->SetTableSize(3);
    for (int i = 0; i < 3; ++i) {
        table->GetItem(i)->SetInputValue(Single(i + 1));
        table->GetItem(i)->SetOutputValue(Single(10 * (i + 1)));
    }
    Dev->PrepareVMTWriteBatch();
    const std::vector<TQelRequest> sent = Run();
    EXPECT_EQ(Steps(sent), (std::vector<TStep>{{141, 0}, {141, 1}, {141, 2}, {143, 3}}));
    EXPECT_EQ(sent[2].Data, (TBytes{2} + FloatBytes(3) + FloatBytes(30)));

    table->GetItem(1)->SetSelected(true);
    Dev->PrepareVMTWriteOnlySelectedBatch();
    EXPECT_EQ(Steps(Run()), (std::vector<TStep>{{141, 1}, {143, 3}}));
    Model.Points = {{1, 10}, {2, 20}, {3, 30}};
    Dev->PrepareVMTReadOnlySelectedBatch();
    EXPECT_EQ(Steps(Run()), (std::vector<TStep>{{142, -1}, {140, 1}}));
}

TEST_F(TM450BatchTest, OscilloscopeReadFillsTheHolderAndItsPulseData)
{
    Dev->PrepareOscDataReadWithNeededParamsBatch();
    const std::vector<TQelRequest> first = Run();
    EXPECT_EQ(first.front().Cmd, 160);
    EXPECT_FALSE(Dev->NeedReadParamsAtReadOscData());
    Dev->PrepareOscDataReadWithNeededParamsBatch();
    EXPECT_EQ(Steps(Run()),
              (std::vector<TStep>{
                  {148, -1}, {184, 0}, {184, 1}, {184, 1}, {184, 1}, {156, -1}, {134, 0}, {134, 3}, {164, 2}}));
    TOscilloscopeDataHolderForOrvix* osc = Dev->OscilloscopeORVIX();
    EXPECT_TRUE(osc->Valid());
    EXPECT_FALSE(osc->IsRefreshingProgress());
    ASSERT_EQ(osc->BlocksNumber(), 3);
    EXPECT_EQ(osc->Blocks(2)->BlockIndexNum(), 3);
    EXPECT_EQ(osc->Blocks(2)->Points()[0], 3);
    EXPECT_EQ(osc->PulseInfo().DelayOfRefPulse, 1);
    EXPECT_FLOAT_EQ(osc->PulseInfo().RefAmplitude, 100 * 0.009765625f);
    EXPECT_EQ(osc->OtherParamInfo().TankHeight_P5, 5000);
    // The calibration speeds of pair 3 give the distance of two samples: step 1000 / (1.5 x 2).
    EXPECT_FLOAT_EQ(osc->DistanceBetween2PointInMM(), 1000.0f / 3.0f);

    // A device without blocks: the block reads are passed.
    Model.Blocks = 0;
    Dev->PrepareOscDataReadBatch();
    EXPECT_EQ(Commands(Run()), (TCmds{148, 184, 156, 134, 134, 164}));
}

TEST_F(TM450BatchTest, RecordingBatchGroupsAndTheirJumps)
{
    // A mode the recorder does not know leaves the list as it was.
    Dev->PrepareMeasBatch();
    Dev->PrepareRecordingCMDBatch(2, 1);
    EXPECT_EQ(Dev->BatchList().Count(), 3);

    // With an empty volume table the control step jumps past the table's separator, which marks the table
    // not valid; the measured values follow. (How the recorder passes the other separators is the network
    // engine's business and tested there.)
    Dev->VMT_Table()->SetValidState(true);
    Dev->PrepareRecordingCMDBatch(0, 1);
    EXPECT_EQ(Dev->OscilloscopeORVIX()->AskedGainValue(), 4);
    const std::vector<TQelRequest> sent = Run();
    const TCmds commands = Commands(sent);
    const auto at = [&](int aCmd) { return std::find(commands.begin(), commands.end(), aCmd) - commands.begin(); };
    EXPECT_EQ(std::count(commands.begin(), commands.end(), 140), 0);
    EXPECT_EQ(at(142) + 1, at(2));
    EXPECT_FALSE(Dev->VMT_Table()->Valid());
    EXPECT_EQ(std::count(commands.begin(), commands.end(), 184), 4);
    EXPECT_EQ(commands.back(), 156);
    // The asked gain above 3 sends the device's own level-pulse gain (P22, read by 148 as 7).
    EXPECT_EQ(sent[size_t(at(184))].Data, (TBytes{0, 7}));

    // Without blocks the block reads and the pulse read are jumped over, and the picture is not valid.
    Model.Blocks = 0;
    Dev->PrepareRecordingCMDBatch(1, 1);
    const TCmds none = Commands(Run());
    EXPECT_EQ(none.back(), 184);
    EXPECT_FALSE(Dev->OscilloscopeORVIX()->Valid());
    // Without the oscilloscope option the batch ends with the measured values.
    Dev->PrepareRecordingCMDBatch(1, 0);
    EXPECT_EQ(Commands(Run()).back(), 48);
}

TEST_F(TM450BatchTest, ResetAndServiceBatches)
{
    Dev->PrepareMeasBatch();
    Dev->PrepareResetSelectedParametersBatch(false, false);
    EXPECT_EQ(Dev->BatchList().Count(), 3);
    Dev->PrepareResetSelectedParametersBatch(true, true);
    const std::vector<TQelRequest> sent = RunBatch(Dev, [](const TQelRequest& r) { return TBytes{r.Data[2]}; });
    ASSERT_EQ(Commands(sent), (TCmds{171, 171}));
    EXPECT_EQ(sent[0].Data[2], 0);
    EXPECT_EQ(sent[1].Data[2], 1);
    Dev->PrepareSetResetPasswordBatch();
    EXPECT_EQ(Steps(Run()), (std::vector<TStep>{{137, 1}, {15, -1}}));
    Dev->PrepareNewMechSpeedWriteBatch();
    EXPECT_EQ(Commands(Run()), (TCmds{165}));
    Dev->ClearBatchList();
    Dev->AddBatchTo_SetHibaAram22mABatch();
    const std::vector<TQelRequest> alarm = Run();
    ASSERT_EQ(Commands(alarm), (TCmds{132, 133}));
    EXPECT_EQ(alarm[1].Data[1], 1);
}

TEST_F(TM450BatchTest, ValueCheckBeforeAWrite)
{
    struct TCase
    {
        float Tank, Dead, Probe, Delay, Mode, P4, P20;
        bool Table;
        Integer Code;
    };
    const TCase cases[] = {
        {60000, 100, 27000, 50, 0, 0, 1000, false, 0}, {60000.5f, 100, 27000, 50, 0, 0, 1000, false, 1},
        {-1, 100, 2000, 50, 0, 0, 10, false, 1},       {5000, 100, 27001, 50, 0, 0, 1000, false, 2},
        {5000, 2100, 2000, 50, 0, 0, 1000, false, 3},  {5000, 100, 2000, 150, 0, 0, 1000, false, 4},
        {5000, 100, 2000, 50, 3, 0, 120, true, 6},     {5000, 100, 2000, 50, 3, 0, 100, true, 0},
        {5000, 100, 2000, 50, 0, 0, 5001, false, 7},   {5000, 100, 2000, 50, 3, 0, 5001, false, 7},
        {5000, 100, 2000, 50, 0, 200, 100, false, 7},
    };
    for (const TCase& c : cases) {
        Params()->GetItemByPID(5)->SetMaxValueCheck(false);
        Params()->GetItemByPID(5)->SetMinValueCheck(false);
        Params()->GetItemByPID(7)->SetMaxValueCheck(false);
        ASSERT_NO_FATAL_FAILURE(Set(5, c.Tank));
        ASSERT_NO_FATAL_FAILURE(Set(6, c.Dead));
        ASSERT_NO_FATAL_FAILURE(Set(7, c.Probe));
        ASSERT_NO_FATAL_FAILURE(Set(8, c.Delay));
        ASSERT_NO_FATAL_FAILURE(Set(11, c.Mode));
        ASSERT_NO_FATAL_FAILURE(Set(16, c.P4));
        ASSERT_NO_FATAL_FAILURE(Set(17, c.P20));
        Dev->VMT_Table()->SetTableSize(c.Table ? 2 : 0);
        if (c.Table)
            Dev->VMT_Table()->GetItem(1)->SetOutputValue(100);
        Integer code = -1;
        QString message;
        EXPECT_EQ(Dev->CheckParameterValuesIsWrong(code, message), c.Code != 0) << c.Tank << " " << c.P20;
        EXPECT_EQ(code, c.Code) << c.Tank << " " << c.P20;
    }
    EXPECT_EQ(THART_QelTM450::GetWrongParameterValuesErrorMessagesStr(3),
              QStringLiteral("The specified dead zone is not correct!\r\nPlease check the value!"));
    EXPECT_EQ(THART_QelTM450::GetWrongParameterValuesErrorMessagesStr(6),
              THART_QelTM450::GetWrongParameterValuesErrorMessagesStr(7));
    EXPECT_EQ(THART_QelTM450::GetWrongParameterValuesErrorMessagesStr(0), QString());
    EXPECT_EQ(THART_QelTM450::GetWrongParameterValuesErrorMessagesStr(42), QStringLiteral("Unknown error..."));
}

TEST_F(TM450BatchTest, ANewVolumeUnitIsWrittenToBothVolumeVariables)
{
    ASSERT_NO_FATAL_FAILURE(Set(0, 1));
    Dev->ClearBatchList();
    Dev->AddBatchTo_NewVolUnitBatch(3);
    const std::vector<TQelRequest> sent = Run();
    ASSERT_EQ(Steps(sent), (std::vector<TStep>{{53, 3}, {53, 4}}));
    EXPECT_EQ(sent[0].Data[1], 130);
    EXPECT_EQ(sent[1].Data[1], 130);
    EXPECT_EQ(Dev->UnitsCode_Terfogat(), 130);
}

} // namespace TM450BatchesTestFile
