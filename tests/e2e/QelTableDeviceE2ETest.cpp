// The table-page driver end to end: the program's network engine and transport over a pseudo-terminal
// against the simulated table device. A fast parameter read goes by pages, the echo list and the LF map come
// into an echo store, and the write batches' steps that have nothing to send are passed by the engine without
// sending the previous request (a remote-mode write) again.
#include "NetworkE2ESupport.h"

#include "drivers/DevQelGeneric.h"
#include "drivers/HARTQelGenWithRWTableCommands.h"
#include "parameters/FeaturesFlagsHolder.h"
#include "sim/SimQelTableDevice.h"
#include "support/FakeEchoTransferSink.h"

#include <pugixml.hpp>

namespace {

// The layer's descendant as a family would write it: the firmware version in parameter 96, every table of
// the layer readable by pages, sweep control supported, and its own reading of the extended variables.
class TE2ETableDriver : public THART_QelGenWithRWTableCmds
{
public:
    using THART_QelGenWithRWTableCmds::THART_QelGenWithRWTableCmds;
    using THART_QelGenWithRWTableCmds::WriteSweepSettingForBatch;
    // The index the next sweep-write step sends, as the steps before it would leave it.
    void SetLastIndex(Byte aIndex) { FLastRDWRIndex = aIndex; }

protected:
    bool ReadFwVersionParameter() override { return RdParam(96); }
    Byte ProcessFwVersionParameters() override { return bcc_PassThis; }
    bool IsFastTableByPageReadWriteModeSupported() override { return true; }
    bool IsDevSweepControlRWSupported() override { return true; }
    TFastPageTableSupportedModes GetSupportedPageReadTablesSet() override { return 0x7F; }
    bool Process_ReadDeviceVariablesExt() override
    {
        if (AnswerByteCount() < 6)
            return false;
        StoreErrStat();
        return true;
    }
};

class TTableDeviceObject : public TDev_HartQelGeneric
{
public:
    using TDev_HartQelGeneric::TDev_HartQelGeneric;

protected:
    THART_Generic* CreateDeviceHARTEngine(TComponent* AOwner) override { return Create<TE2ETableDriver>(AOwner); }
};

class QelTableDeviceE2ETest : public TNetworkE2ETest
{
protected:
    void SetUp() override
    {
        Sims.push_back(std::make_unique<TSimQelTableDevice>());
        Sim = static_cast<TSimQelTableDevice*>(Sims.back().get());
        Sim->SetPollingAddress(1);
        Line.Attach(Sim);
        ASSERT_NO_FATAL_FAILURE(Start());
        Net->Factory = [](TTestHARTNetwork* network, const TDevice&, Integer index) -> THARTNetworkDeviceObject* {
            return Create<TTableDeviceObject>(network, network->MyID(), index);
        };
        Com->SetWaitTimeout(400);
        Net->SpecialDetect(1, false, 1, 1, false);
        ASSERT_TRUE(WaitFor([this] { return !Net->GetDetectingIsProgress(); }));
        ASSERT_TRUE(WaitIdle());
        ASSERT_EQ(Net->GetDeviceCount(), 1);
        Driver = dynamic_cast<TE2ETableDriver*>(Net->GetDevice(0));
        ASSERT_NE(Driver, nullptr);
        Net->OnOneDeviceCMDStart = [this](TObject*, Byte, Byte total, TSystemStatus) { Totals.push_back(total); };
        Net->OnOneDeviceCMDEnd = [this](TObject*, bool error) { Ends.push_back(error); };
        ClearCommandLogs();
    }

    void RunBatch(TSystemStatus aStatus)
    {
        Ends.clear();
        Net->StartSingleBatchCommandList(0, aStatus);
        ASSERT_TRUE(WaitIdle());
        ASSERT_EQ(Ends, (std::vector<bool>{false}));
    }

    TSimQelTableDevice* Sim = nullptr;
    TE2ETableDriver* Driver = nullptr;
    std::vector<int> Totals;
    std::vector<bool> Ends;
};

TEST_F(QelTableDeviceE2ETest, FastParameterReadByPages)
{
    WithSims([this] {
        Sim->SetParameterValue(45, 4.5);
        Sim->SetParameterValue(101, 1.01);
    });
    for (int p : {3, 7, 12, 45, 46, 47, 101})
        Driver->SetParamChecked(p, true);
    Driver->PrepareParamReadBatch();
    const int steps = Driver->BatchList().Count();
    ASSERT_NO_FATAL_FAILURE(RunBatch(sys_stat_GETParams));
    EXPECT_EQ(CommandsOf(Sim), (std::vector<Word>{144, 144, 144, 131}));
    EXPECT_EQ(Driver->GetParam(45).Value, 4.5);
    EXPECT_EQ(Driver->GetParam(47).Value, 47.0);
    EXPECT_EQ(Driver->GetParam(7).DimCode, 32);
    EXPECT_NEAR(Driver->GetParam(101).Value, 1.01, 1e-6);
    // The progress total counts the pages in advance.
    ASSERT_EQ(Totals.size(), 1u);
    EXPECT_EQ(Totals[0], steps + 3);
}

TEST_F(QelTableDeviceE2ETest, EchoListAndLFMapIntoTheStore)
{
    auto store = std::make_unique<TFakeEchoTransferSink>();
    TFakeEchoTransferSink* sink = store.get();
    for (int number : {3, 7, 64, 67, 68, 98, 29, 30, 31, 32, 33, 34, 65})
        sink->AddInfoParam(number);
    Driver->SetEchoInfoStorageHolder(std::move(store));
    Driver->PrepareEchoListAndLFEchoMapReadBatch(true);
    ASSERT_NO_FATAL_FAILURE(RunBatch(sys_stat_ReadingDeviceData));
    EXPECT_EQ(CommandsOf(Sim), (std::vector<Word>{201, 144, 144, 144, 144, 144, 144, 144, 144, 141, 201}));

    ASSERT_EQ(sink->Rows.size(), 3u);
    EXPECT_EQ(sink->Rows[2].DistValue, 4.75);
    EXPECT_EQ(sink->Rows[2].AmplValue, 7.25);
    EXPECT_EQ(sink->Rows[2].NoIndex, 3);
    std::vector<Word> expected;
    WithSims([&] { expected = Sim->EchoMap(0); });
    ASSERT_EQ(sink->Maps[0].Samples.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(sink->Maps[0].Samples[i].ADValue, expected[i]) << i;
    EXPECT_NEAR(sink->Maps[0].OneSampleDistance, 0.0166015625, 1e-12);
    EXPECT_NEAR(sink->Maps[0].Samples[99].DistValue, 99 * 0.0166015625, 1e-9);
    EXPECT_FALSE(sink->Refresh);
    EXPECT_EQ(sink->InfoParams[12].Value, 340.0);

    // The store's file header gets the device it was read from.
    pugi::xml_document doc;
    pugi::xml_node header = doc.append_child("ExtendedHeaderData");
    ASSERT_TRUE(sink->HeaderWriter(header));
    EXPECT_STREQ(header.child("DeviceIdentifyInfo").child("DevID").text().get(), "1049376");
}

TEST_F(QelTableDeviceE2ETest, StepsWithNothingToSendArePassedWithoutResending)
{
    // A sweep write: the settings go out between the calibration-mode entry and the exit.
    Driver->ClearBatchList();
    Driver->AddBatchListItem([this] { return Driver->ReadSweepControl_Cmd202(); });
    ASSERT_NO_FATAL_FAILURE(RunBatch(sys_stat_ReadSettings));
    Driver->SweepControlDataSettings()->UserSweepControlSettings()->SetLongFixGain(7);
    ASSERT_TRUE(Driver->PrepareWriteChangedSweepControlSettingsWriteBatch());
    ClearCommandLogs();
    ASSERT_NO_FATAL_FAILURE(RunBatch(sys_stat_SendSettings));
    EXPECT_EQ(CommandsOf(Sim), (std::vector<Word>{130, 201, 203, 130}));
    WithSims([this] { EXPECT_EQ(Sim->SweepControl().Long.FixGain, 7); });

    // A digit the holder no longer knows by its number: its write step sends nothing, and the engine goes
    // on with the exit instead of sending the entry into calibration mode again.
    TFeatureDigitsItems* digits = Driver->DevFeatureFlagsHolder()->FeatureFlagsDigits();
    digits->AddNewItem(300, 0, 3, true, true, QStringLiteral("gone"));
    digits->FoundItemByDigitID(300)->SetValue(6);
    ASSERT_TRUE(Driver->PrepareWriteAllChangedFeatureFlagsSettingsWriteBatch());
    ClearCommandLogs();
    ASSERT_NO_FATAL_FAILURE(RunBatch(sys_stat_SendSettings));
    EXPECT_EQ(CommandsOf(Sim), (std::vector<Word>{130, 130}));
    WithSims([this] { EXPECT_EQ(Sim->FeatureFlags(), 0x00012345u); });

    // A page step with no page at the cursor (only parameters beyond the pages checked), between the entry
    // into remote mode and the exit.
    Driver->ClearParamTableChecked();
    Driver->SetParamChecked(100, true);
    Driver->ClearBatchList();
    Driver->AddBatchListItem([this] { return Driver->EnterRemote(); });
    Driver->AddBatchTo_ParamReadBatchWFTPg();
    Driver->AddBatchListItem([this] { return Driver->ExitRemote(); });
    ClearCommandLogs();
    ASSERT_NO_FATAL_FAILURE(RunBatch(sys_stat_ReadSettings));
    EXPECT_EQ(CommandsOf(Sim), (std::vector<Word>{130, 130}));

    // A sweep-write step whose control index belongs to no setting.
    Driver->ClearBatchList();
    Driver->AddBatchListItem([this] { return Driver->EnterFactCalMode(); });
    Driver->AddBatchListItem({}, {}, [this]() -> Byte {
        Driver->SetLastIndex(131);
        return bcc_PassThis;
    });
    Driver->AddBatchListItem([this] { return Driver->WriteSweepSettingForBatch(); });
    Driver->AddBatchListItem([this] { return Driver->ExitRemote(); });
    ClearCommandLogs();
    ASSERT_NO_FATAL_FAILURE(RunBatch(sys_stat_SendSettings));
    EXPECT_EQ(CommandsOf(Sim), (std::vector<Word>{130, 130}));
}

} // namespace
