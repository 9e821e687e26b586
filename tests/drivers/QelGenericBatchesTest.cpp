// The batches of the maker-generic driver, run against a small device model: the exact command sequences,
// the decisions taken from the device's answers, and the polling parameters.
#include "QelDriverTestSupport.h"

#include "drivers/HARTQelGeneric.h"
#include "drivers/PollingParameterHolder.h"
#include "drivers/QelMakerCodes.h"
#include "service/VMTContainer.h"

// The file's own names, apart from those of the files compiled with it.
namespace QelGenericBatchesTestFile {

namespace {

using TCmds = std::vector<int>;

// The requests of a batch as command numbers with the first data byte, the way the tests read them.
std::vector<std::pair<int, int>> CmdsWithFirstDataByte(const std::vector<TQelRequest>& aRequests)
{
    std::vector<std::pair<int, int>> result;
    for (const TQelRequest& request : aRequests)
        result.emplace_back(request.Cmd, request.Data.empty() ? -1 : request.Data[0]);
    return result;
}

// The mode byte of a command 130 request.
int ModeOf(const TQelRequest& aRequest)
{
    return aRequest.Cmd == 130 && aRequest.Data.size() == 3 ? aRequest.Data[2] : -1;
}

// A maker driver whose device also supports the calibration modes.
class TQelAllModesDriver : public THART_QelGeneric
{
public:
    using THART_QelGeneric::THART_QelGeneric;
    TRemoteModeEnTypes GetSupportedRemoteModes() const override
    {
        return {tRemMEnT_NormalMode, tRemMEnT_FactCalMode, tRemMEnT_SensAndDiagMode};
    }
};

class QelBatchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Dev = CreateOwned<THART_QelGeneric>(nullptr);
        IdentifyQelDevice(Dev.get(), 0x33);
    }

    std::vector<TQelRequest> Run() { return RunBatch(Dev.get(), Model.Responder()); }

    TOwnedPtr<THART_QelGeneric> Dev;
    TQelDeviceModel Model;
};

TEST_F(QelBatchTest, MeasurementAndStatusBatches)
{
    Dev->PrepareMeasBatch();
    EXPECT_EQ(Commands(Run()), (TCmds{1, 2, 3, 128, 129}));
    Dev->PrepareGetDeviceStatusBatch();
    EXPECT_EQ(Commands(Run()), (TCmds{128}));
    Dev->PrepareStartInfoBatch();
    EXPECT_TRUE(Dev->IsBatchListEmpty());
}

TEST_F(QelBatchTest, ParameterReadReadsTheCheckedEntriesOnly)
{
    Model.Params[3] = 3.5f;
    Model.Params[77] = 77.5f;
    Dev->SetParamChecked(3, true);
    Dev->SetParamChecked(77, true);
    Dev->PrepareParamReadBatch();
    EXPECT_EQ(CmdsWithFirstDataByte(Run()), (std::vector<std::pair<int, int>>{{131, 3}, {131, 77}}));
    EXPECT_EQ(Dev->GetParam(3).Value, 3.5);
    EXPECT_EQ(Dev->GetParam(77).Value, 77.5);

    Dev->ClearParamTableChecked();
    Dev->PrepareParamReadBatch();
    EXPECT_TRUE(Run().empty());
}

TEST_F(QelBatchTest, ParameterWriteSkipsTheFirstParameterWhenTheDeviceHoldsItsValue)
{
    Dev->SetP00NumberID(0);
    Model.Params[0] = 110.0f;
    Dev->SetParam(0, 110.0);
    Dev->SetParam(5, 5.5);
    Dev->SetParam(52, 52.5);
    for (int i : {0, 5, 52})
        Dev->SetParamChecked(i, true);
    Dev->PrepareParamWriteBatch();
    const std::vector<TQelRequest> sent = Run();
    EXPECT_EQ(CmdsWithFirstDataByte(sent),
              (std::vector<std::pair<int, int>>{{131, 0}, {130, 0x00}, {132, 5}, {132, 52}, {130, 0x00}}));
    // Only the normal mode is supported here: entry 52 does not lead to the calibration mode.
    EXPECT_EQ(ModeOf(sent[1]), 1);
    EXPECT_EQ(ModeOf(sent[4]), 0);
    EXPECT_FALSE(Dev->GetParam(0).Checked);
    EXPECT_EQ(Model.Params[5], 5.5f);
    EXPECT_EQ(Model.Params[52], 52.5f);
}

TEST_F(QelBatchTest, ParameterWriteWritesADifferingFirstParameterInABracketOfItsOwn)
{
    Dev->SetP00NumberID(0);
    Model.Params[0] = 100.0f;
    Dev->SetParam(0, 110.0);
    Dev->SetParamChecked(0, true);
    Dev->SetParamChecked(5, true);
    Dev->PrepareParamWriteBatch();
    const std::vector<TQelRequest> sent = Run();
    EXPECT_EQ(Commands(sent), (TCmds{131, 130, 132, 130, 130, 132, 130}));
    EXPECT_EQ(sent[2].Data, (TBytes{0} + FloatBytes(110.0f)));
    EXPECT_EQ(sent[5].Data[0], 5);
    EXPECT_EQ((std::vector<int>{ModeOf(sent[1]), ModeOf(sent[3]), ModeOf(sent[4]), ModeOf(sent[6])}),
              (std::vector<int>{1, 0, 1, 0}));
    EXPECT_EQ(Dev->SpecP00ParamItem().Value, 110.0);
    EXPECT_EQ(Model.Params[0], 110.0f);
    // The group is over: the first-parameter item takes no further answer.
    EXPECT_FALSE(Dev->SpecP00ParamItem().Checked);
    const Byte groupUnit = Dev->SpecP00ParamItem().DimCode;

    // The first parameter alone is written like any other, and its answer reaches its table entry.
    Model.UnitCode = 44;
    Dev->SetParam(0, 120.0);
    Dev->ClearParamTableChecked();
    Dev->SetParamChecked(0, true);
    Dev->PrepareParamWriteBatch();
    EXPECT_EQ(CmdsWithFirstDataByte(Run()), (std::vector<std::pair<int, int>>{{130, 0x00}, {132, 0}, {130, 0x00}}));
    EXPECT_EQ(Dev->GetParam(0).DimCode, 44);
    EXPECT_EQ(Dev->GetParam(0).Status, QStringLiteral("OK!"));
    EXPECT_EQ(Dev->SpecP00ParamItem().DimCode, groupUnit);
    EXPECT_EQ(Dev->SpecP00ParamItem().Value, 110.0);

    // Nothing checked: the batch ends before entering remote mode.
    Dev->ClearParamTableChecked();
    Dev->PrepareParamWriteBatch();
    EXPECT_TRUE(Run().empty());
}

// A write cut off, or refused in part, leaves its record with the checked entries the device did not confirm,
// leaving out the first parameter the batch found holding its value; the record ends when it is taken.
TEST_F(QelBatchTest, AWriteRecordsWhatTheDeviceDidNotConfirm)
{
    struct TCase
    {
        const char* Name;
        int Answered;
        std::set<int> Refused;
        std::vector<int> NotWritten;
        std::set<int> Written; // what the device holds of the write: confirmed, or held already
    };
    // The requests: 131 P00 (holding its value), 130 enter, 132 P05, 132 P52, 132 P60, 130 exit.
    const TCase cases[] = {
        {"all confirmed", 6, {}, {}, {0, 5, 52, 60}},
        // Before its check the first parameter may still need its write.
        {"cut at the first request", 0, {}, {0, 5, 52, 60}, {}},
        // What the device took in its remote mode it keeps only once it has answered the exit.
        {"cut at the second write", 3, {}, {5, 52, 60}, {0}},
        {"cut at the exit", 5, {}, {5, 52, 60}, {0}},
        {"one refused, the rest confirmed", 6, {3}, {52}, {0, 5, 60}},
    };
    Dev->SetP00NumberID(0);
    Model.Params[0] = 110.0f;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Dev->ClearParamTableChecked();
        Dev->SetParam(0, 110.0);
        for (int i : {0, 5, 52, 60})
            Dev->SetParamChecked(i, true);
        Dev->PrepareParamWriteBatch();
        RunBatchCutAfter(Dev.get(), Model.Responder(), c.Answered, c.Refused);
        EXPECT_EQ(Dev->ParametersWrittenSoFar(), c.Written);
        EXPECT_EQ(Dev->TakeParametersNotWritten(), c.NotWritten);
        EXPECT_TRUE(Dev->TakeParametersNotWritten().empty());
        EXPECT_TRUE(Dev->ParametersWrittenSoFar().empty()) << "the record has ended";
    }
}

TEST_F(QelBatchTest, ParameterWriteEntersTheModeTheEntriesNeedWhenSupportedAndAllowed)
{
    auto dev = CreateOwned<TQelAllModesDriver>(nullptr);
    IdentifyQelDevice(dev.get(), 0x33);
    struct TCase
    {
        std::vector<int> Checked;
        TRemoteModeEnTypes User;
        int Mode;
    };
    const TCase cases[] = {
        {{55}, {tRemMEnT_NormalMode, tRemMEnT_FactCalMode}, 85},
        {{55}, {tRemMEnT_NormalMode}, 1},
        {{10, 55, 86}, {tRemMEnT_NormalMode, tRemMEnT_FactCalMode, tRemMEnT_SensAndDiagMode}, 170},
        {{10, 86}, {tRemMEnT_NormalMode, tRemMEnT_FactCalMode}, 1},
        {{10}, {}, 1},
    };
    for (const TCase& c : cases) {
        dev->ClearParamTableChecked();
        for (int i : c.Checked)
            dev->SetParamChecked(i, true);
        dev->SetUserRemoteModeSettings(c.User);
        dev->PrepareParamWriteBatch();
        const std::vector<TQelRequest> sent = RunBatch(dev.get(), Model.Responder());
        ASSERT_EQ(sent.size(), c.Checked.size() + 2);
        EXPECT_EQ(ModeOf(sent.front()), c.Mode) << c.Checked.back();
        EXPECT_EQ(ModeOf(sent.back()), 0);
    }
}

TEST_F(QelBatchTest, LinearisationReadReadsTheSizeFirstThenEveryPair)
{
    Model.Pairs = {{1, 10}, {2, 20}, {3, 30}};
    Dev->PrepareVMTReadBatch();
    EXPECT_EQ(CmdsWithFirstDataByte(Run()), (std::vector<std::pair<int, int>>{{133, 0}, {133, 1}, {133, 2}, {133, 3}}));
    TVMTHolder* table = Dev->VMT_Table();
    ASSERT_EQ(table->GetTableSize(), 3);
    EXPECT_EQ(table->GetItem(2)->InputValue(), 3.0f);
    EXPECT_EQ(table->GetItem(2)->OutputValue(), 30.0f);
    EXPECT_TRUE(table->Valid());

    Model.Pairs.clear();
    Dev->PrepareVMTReadBatch();
    EXPECT_EQ(CmdsWithFirstDataByte(Run()), (std::vector<std::pair<int, int>>{{133, 0}}));
    EXPECT_EQ(table->GetTableSize(), 0);
}

TEST_F(QelBatchTest, LinearisationWriteClosesAShortTableWithAZeroPair)
{
    TVMTHolder* table = Dev->VMT_Table();
    for (int i = 1; i <= 10; ++i)
        table->AddNewItem(float(i), float(10 * i), QString());
    Model.Pairs.assign(10, {0.0f, 0.0f});
    Dev->PrepareVMTWriteBatch();
    const std::vector<TQelRequest> sent = Run();
    ASSERT_EQ(sent.size(), 13u);
    EXPECT_EQ(ModeOf(sent.front()), 1);
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(sent[size_t(i)].Data, (TBytes{Byte(i)} + FloatBytes(float(i)) + FloatBytes(float(10 * i))));
    EXPECT_EQ(sent[11].Data, (TBytes{11} + FloatBytes(0) + FloatBytes(0)));
    EXPECT_EQ(ModeOf(sent.back()), 0);
    EXPECT_EQ(Model.Pairs[9], (std::pair{10.0f, 100.0f}));
}

TEST_F(QelBatchTest, LinearisationWriteOfAFullTableHasNoClosingPairAndAnEmptyTableSendsNothing)
{
    TVMTHolder* table = Dev->VMT_Table();
    for (int i = 1; i <= 32; ++i)
        table->AddNewItem(float(i), float(i), QString());
    Model.Pairs.assign(32, {0.0f, 0.0f});
    Dev->PrepareVMTWriteBatch();
    const std::vector<TQelRequest> sent = Run();
    ASSERT_EQ(sent.size(), 34u);
    EXPECT_EQ(sent[32].Data[0], 32);
    EXPECT_EQ(ModeOf(sent[33]), 0);

    // Pairs without values are dropped before writing; with none left nothing is sent.
    table->DelAllItems();
    table->SetTableSize(3);
    Dev->PrepareVMTWriteBatch();
    EXPECT_TRUE(Run().empty());
    EXPECT_EQ(table->GetTableSize(), 0);
}

TEST_F(QelBatchTest, PasswordDefaultsAndErrorCurrentBatches)
{
    Dev->SetPassword(1111);
    Dev->SetNewPassword(2222);
    Dev->PreparePasswordWriteBatch();
    std::vector<TQelRequest> sent = Run();
    EXPECT_EQ(Commands(sent), (TCmds{130, 139, 130}));
    EXPECT_EQ(sent[0].Data, (TBytes{0x11, 0x11, 1}));
    EXPECT_EQ(sent[1].Data, (TBytes{0x22, 0x22}));
    // The device took the new password: the exit already carries it.
    EXPECT_EQ(sent[2].Data, (TBytes{0x22, 0x22, 0}));

    Dev->PrepareLoadDefaultBatch(3);
    sent = Run();
    EXPECT_EQ(Commands(sent), (TCmds{130, 135, 130}));
    EXPECT_EQ(sent[1].Data, (TBytes{3}));

    Dev->PrepareSetHibaAram22mABatch();
    sent = Run();
    EXPECT_EQ(Commands(sent), (TCmds{130, 132, 130}));
    EXPECT_EQ(sent[1].Data, (TBytes{12} + FloatBytes(2.0f)));
}

TEST_F(QelBatchTest, FactoryResetVariantsSendTheFactoryCodeAndTheirMode)
{
    const std::pair<std::function<bool()>, Byte> cases[] = {
        {[&] { return Dev->PrepareNormalFactoryReset(); }, 0},
        {[&] { return Dev->PrepareFactoryResetWithClearUserLock(); }, 1},
        {[&] { return Dev->PrepareFactoryResetWithClearUserLockAndLoadDefault(); }, 2},
        {[&] { return Dev->PrepareFactoryResetWithP98HWIDReinit(); }, 3},
        {[&] { return Dev->PrepareFactoryResetWithResetCalData(); }, 4},
    };
    for (const auto& [prepare, mode] : cases) {
        ASSERT_TRUE(prepare());
        const std::vector<TQelRequest> sent = Run();
        ASSERT_EQ(Commands(sent), (TCmds{130, 191, 130}));
        EXPECT_EQ(ModeOf(sent[0]), 170);
        EXPECT_EQ(sent[1].Data, (TBytes{mode} + U16(QelMakerCodes::FactoryCode)));
        EXPECT_EQ(ModeOf(sent[2]), 0);
        EXPECT_EQ(Dev->GetFactoryResetState(), 1);
    }
}

TEST_F(QelBatchTest, DeviceIdBatchNeedsCommand140)
{
    EXPECT_FALSE(Dev->PrepareWriteQelDevID(0x0A0B0C));
    EXPECT_TRUE(Dev->IsBatchListEmpty());
}

TEST_F(QelBatchTest, SensorTableWriteCoversTheWritableItemsAndEnds)
{
    // A device reporting more items than can be written: the walk stops after item 7.
    Model.SensorTotal = 11;
    Dev->PrepareCalTableReadBatch();
    EXPECT_EQ(Commands(Run()), TCmds(11, 150));
    Dev->PrepareCalTableWriteBatch();
    const std::vector<TQelRequest> sent = Run();
    ASSERT_EQ(sent.size(), 9u);
    EXPECT_EQ(ModeOf(sent[0]), 85);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(sent[size_t(i + 1)].Data[0], i);

    Model.SensorTotal = 3;
    Dev->SetSensorCalibAutoExitOn(true);
    Dev->PrepareCalTableWriteBatch();
    EXPECT_EQ(Commands(Run()), (TCmds{130, 151, 151, 151, 130}));
}

TEST_F(QelBatchTest, OneSensorItemWriteReadsBackTheIndexTheDeviceGaveIt)
{
    Model.SensorTotal = 4;
    Dev->PrepareCalTableOneItemWriteBatch(2, true, true);
    const std::vector<TQelRequest> sent = Run();
    EXPECT_EQ(CmdsWithFirstDataByte(sent),
              (std::vector<std::pair<int, int>>{{130, 0}, {151, 2 + 128}, {153, 1}, {150, 2}, {128, -1}}));
}

// ---------------------------------------------------------------------------------------------------------
// Polling parameters

class QelPollingTest : public QelBatchTest
{
protected:
    void SetUp() override
    {
        QelBatchTest::SetUp();
        Table = Dev->PollingParameterHolder()->PollingParameterTable();
        Table->AddNewItem(72, QStringLiteral("Amplitude"), 0, 0, QStringLiteral("dB"));
        Table->AddNewItem(77, QStringLiteral("TOT1"), 0, 0, QString());
        Table->UplDwnlCheckedAll();
        Table->UnCheckedAll();
        Model.Params[72] = 33.0f;
        Model.Params[77] = 1234.0f;
    }

    std::vector<TQelRequest> Poll()
    {
        Dev->ClearBatchList();
        Dev->AddBatchTo_ReadPollingParametersIfEnabledRead();
        return Run();
    }

    TPollingParamItems* Table = nullptr;
};

TEST_F(QelPollingTest, OnlyRowsReadInThisCycleAreValid)
{
    Table->FoundItem(72)->SetChecked(true);
    Table->FoundItem(77)->SetChecked(true);
    EXPECT_EQ(CmdsWithFirstDataByte(Poll()), (std::vector<std::pair<int, int>>{{131, 72}, {131, 77}}));
    EXPECT_TRUE(Table->FoundItem(72)->ValidValue());
    EXPECT_EQ(Table->FoundItem(72)->Value(), 33.0);
    EXPECT_EQ(Table->FoundItem(72)->ValueUnitCode(), 45);
    EXPECT_EQ(Table->FoundItem(72)->ValueUnitStr(), QStringLiteral("m"));
    EXPECT_TRUE(Table->FoundItem(77)->ValidValue());

    // 77 is no longer polled: it keeps its last value but is not valid any more.
    Table->FoundItem(77)->SetChecked(false);
    Model.Params[72] = 34.0f;
    Model.Params[77] = 999.0f;
    EXPECT_EQ(CmdsWithFirstDataByte(Poll()), (std::vector<std::pair<int, int>>{{131, 72}}));
    EXPECT_EQ(Table->FoundItem(72)->Value(), 34.0);
    EXPECT_TRUE(Table->FoundItem(72)->ValidValue());
    EXPECT_EQ(Table->FoundItem(77)->Value(), 1234.0);
    EXPECT_FALSE(Table->FoundItem(77)->ValidValue());

    // Nothing polled: nothing is read and no row stays valid.
    Table->UnCheckedAll();
    EXPECT_TRUE(Poll().empty());
    EXPECT_FALSE(Table->FoundItem(72)->ValidValue());
    EXPECT_EQ(Table->FoundItem(72)->Value(), 34.0);
}

TEST_F(QelPollingTest, ATableWithNoRowCheckedChangesNoRow)
{
    int changes = 0;
    Table->OnItemChanged = [&](TObject*, TPollingParamItem*) { ++changes; };
    EXPECT_TRUE(Poll().empty());
    EXPECT_EQ(changes, 0);
}

TEST_F(QelPollingTest, RowsOutsideTheParameterTableAndTransferlessRowsAreNotRead)
{
    Table->AddNewItem(150, QStringLiteral("outside"), 0, 0, QString())->SetUplDwnl(true);
    Table->AddNewItem(-3, QStringLiteral("none"), 0, 0, QString())->SetUplDwnl(true);
    Table->FoundItem(72)->SetChecked(true);
    Table->FoundItem(77)->SetChecked(true);
    Table->FoundItem(77)->SetUplDwnl(false);
    EXPECT_EQ(CmdsWithFirstDataByte(Poll()), (std::vector<std::pair<int, int>>{{131, 72}}));
    EXPECT_FALSE(Table->FoundItem(150)->ValidValue());
    EXPECT_FALSE(Table->FoundItem(77)->ValidValue());

    // Nothing marked for transfer: no step at all.
    Table->UplDwnlUnCheckedAll();
    Dev->ClearBatchList();
    Dev->AddBatchTo_ReadPollingParameters();
    EXPECT_TRUE(Dev->IsBatchListEmpty());
    // Switched off.
    Table->UplDwnlCheckedAll();
    Dev->SetEnabledReadPollingParametersAtPolling(false);
    Dev->ClearBatchList();
    Dev->AddBatchTo_ReadPollingParametersIfEnabledRead();
    EXPECT_TRUE(Dev->IsBatchListEmpty());
}

} // namespace

} // namespace QelGenericBatchesTestFile
