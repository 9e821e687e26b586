// The Y320 and YK320 end to end: the program's network engine and transport over a pseudo-terminal against
// a simulated Y320 and a simulated YK320 on one line. Both are detected and told apart by their factory id
// tables, polled with their extended variables, and their echo list, LF map, descriptor and threshold map
// come into each device's own echo store.
#include "NetworkE2ESupport.h"

#include "drivers/DevQelY320.h"
#include "drivers/EchoStoreTransferSink.h"
#include "drivers/HARTQelY320.h"
#include "drivers/Y320_MBlock.h"
#include "echo/EchoInfoStorageHolderComp.h"
#include "foundation/DeviceIdentData.h"
#include "sim/SimQelY320Device.h"

#include <QRect>

namespace {

class TStandInMeasWin : public IDevMeasWindow
{
public:
    void ShowWindow() override { FShown = true; }
    void CloseWindow() override { FShown = false; }
    bool IsShowing() const override { return FShown; }
    void SetMyDevHandleID(TDev_HartGeneric*) override {}
    void UpdateMeasValueInWindow() override {}
    void SetDeviceErrorModeOn(bool) override {}
    void GetDeviceStatusWinOn() override {}

private:
    bool FShown = false;
};

class TY320WithMeasWin : public TDev_HARTQelY320
{
public:
    using TDev_HARTQelY320::TDev_HARTQelY320;

protected:
    IDevMeasWindow* CreateDevMeasWin(Integer, Integer, Integer, Integer) override { return new TStandInMeasWin; }
};

class QelY320E2ETest : public TNetworkE2ETest
{
protected:
    void SetUp() override
    {
        Y = static_cast<TSimQelY320Device*>(AddDevice(QStringLiteral("y320"), 1, 0x000320));
        YK = static_cast<TSimQelY320Device*>(AddDevice(QStringLiteral("yk320"), 2, 0x000321));
        ASSERT_NO_FATAL_FAILURE(Start());
        Net->Factory = [](TTestHARTNetwork* network, const TDevice& device,
                          Integer devID) -> THARTNetworkDeviceObject* {
            if (device.DevFactID == 151 && device.DevTypeID == 38716)
                return Create<TY320WithMeasWin>(network, network->MyID(), devID);
            return nullptr;
        };
        Com->SetWaitTimeout(400);
        Net->Detect(2);
        ASSERT_TRUE(WaitIdle());
        ASSERT_EQ(Net->GetDeviceCount(), 2);
        Net->OnOneDeviceCMDEnd = [this](TObject*, bool error) { Ends.push_back(error); };
        Net->OnPollingDeviceProgress = [this](TObject*, Integer dev, Integer, TPollingState state) {
            if (state == TPollingState::DeviceDone)
                ++Completed[dev];
        };
        ClearCommandLogs();
    }

    THART_QelY320* Driver(int aIndex) { return dynamic_cast<THART_QelY320*>(Net->GetDevice(Byte(aIndex))); }
    TEchoInfoStorageHolder* Store(int aIndex)
    {
        auto* sink = dynamic_cast<TEchoStoreTransferSink*>(Driver(aIndex)->EchoInfoStorageHolder());
        return sink ? sink->Store() : nullptr;
    }

    void RunBatch(int aIndex, TSystemStatus aStatus)
    {
        Ends.clear();
        Net->StartSingleBatchCommandList(Byte(aIndex), aStatus);
        ASSERT_TRUE(WaitIdle());
        ASSERT_EQ(Ends, (std::vector<bool>{false}));
    }

    TSimQelY320Device* Y = nullptr;
    TSimQelY320Device* YK = nullptr;
    std::vector<bool> Ends;
    std::map<int, int> Completed;
};

TEST_F(QelY320E2ETest, DetectedToldApartAndPolled)
{
    ASSERT_NE(Driver(0), nullptr);
    ASSERT_NE(Driver(1), nullptr);
    for (int i : {0, 1}) {
        EXPECT_EQ(Driver(i)->DeviceIdentData()->DeviceHARTRev(), 7) << i;
        Driver(i)->PrepareIdentBatch();
        ASSERT_NO_FATAL_FAILURE(RunBatch(i, sys_stat_GETDevINFO));
    }
    EXPECT_EQ(Driver(0)->DeviceIdentData()->SubTypeName(), "YMx320");
    EXPECT_EQ(Driver(1)->DeviceIdentData()->SubTypeName(), "YKx320");
    EXPECT_EQ(Driver(0)->DeviceIdentData()->DevFwInfo().MainCFwVer.MajorVer, 3);
    const std::vector<Word> asked = CommandsOf(YK);
    EXPECT_NE(std::find(asked.begin(), asked.end(), Word(170)), asked.end());

    WithSims([this] { YK->SetLongVariables(false); });
    for (int i : {0, 1})
        Net->ShowDeviceMeroAblak(Byte(i), QRect(0, 0, 0, 0));
    ASSERT_TRUE(Net->DevicesPollingOn_ATMeasWindowMode());
    ASSERT_TRUE(WaitFor([this] { return Completed[0] >= 2 && Completed[1] >= 2; }));
    Net->DevicesPollingStop();
    ASSERT_TRUE(WaitFor([this] { return !Net->GetPollingStateIsProgress(); }) && WaitIdle());
    for (int i : {0, 1}) {
        const THART_QelY320MeasBlock* block = Driver(i)->MeasBlock();
        TSimQelY320Device* sim = i == 0 ? Y : YK;
        Single level = 0, distance = 0;
        double zero = 0;
        WithSims([&] {
            level = sim->Variable(0)->Value;
            distance = sim->Variable(1)->Value;
            zero = sim->ParameterValue(4);
        });
        EXPECT_FLOAT_EQ(block->LEV(), level) << i;
        EXPECT_FLOAT_EQ(block->GetDist(), distance) << i;
        // The simulated tank: the level and the distance from the sensor add up to its zero level.
        EXPECT_NEAR(block->LEV() + block->GetDist(), zero, 1e-5) << i;
        // 2500 litres counted, in the totaliser unit the device is set to (m3).
        EXPECT_DOUBLE_EQ(block->TOT1(), 2.5) << i;
        EXPECT_EQ(block->TOTUnitCode(), 43) << i;
        EXPECT_EQ(block->GetStatusStateInStr(), "Ok") << i;
    }
    // The long answer carries the echo amplitude of the selected peak, the short one does not.
    Single amplitude = 0;
    WithSims([&] { amplitude = Y->EchoList()[Y->SelectedPeak()].Amplitude; });
    EXPECT_FLOAT_EQ(Driver(0)->VariablesExtHolder()->P72Value_SelectedPeakAmplIndB(), amplitude);
    EXPECT_DOUBLE_EQ(Driver(1)->VariablesExtHolder()->P72Value_SelectedPeakAmplIndB(), 0.0);
}

TEST_F(QelY320E2ETest, EchoListMapsAndDescriptorIntoTheEchoStore)
{
    for (int i : {0, 1}) {
        THART_QelY320* driver = Driver(i);
        ASSERT_NE(Store(i), nullptr);
        ASSERT_TRUE(driver->PrepareReadSupportedEchoListAndMapsReadBatch(true, false, true, false, false));
        ASSERT_NO_FATAL_FAILURE(RunBatch(i, sys_stat_ReadingDeviceData));
        const TEchoInfoStorageHolder* store = Store(i);
        EXPECT_EQ(store->EchoList()->Count(), 3) << i;
        EXPECT_NEAR(store->EchoList()->GetItem(2)->DistValue(), 6.0, 1e-6) << i;
        // The LF map on the device's own grid: sample i at (i - 20) x 0.04 m, sample 150 at 5.2 m.
        ASSERT_EQ(store->LFEchoMap()->Count(), 200) << i;
        EXPECT_NEAR(store->LFEchoMap()->GetItem(150)->DistValue(), 5.2, 1e-6) << i;
        EXPECT_TRUE(store->LFEchoMap()->OneSampleDistValid()) << i;
        EXPECT_TRUE(store->LFEchoMap()->GetItem(TSimQelY320Device::NegativeSample)->Negativ()) << i;
        EXPECT_FALSE(store->LFEchoMap()->GetItem(TSimQelY320Device::NegativeSample - 1)->Negativ()) << i;
        EXPECT_EQ(store->SFEchoMap()->Count(), 0) << i;
        // The descriptor the store shows, and the threshold map drawn from it.
        ASSERT_EQ(store->ThresholdCurveDescriptorSettings(), driver->ThresholdCurveDescriptorSettings());
        EXPECT_TRUE(driver->ThresholdCurveDescriptorSettings()->Valid()) << i;
        ASSERT_NE(store->ThresholdMap()->GetItemByGroupIDAndTypeID(110000, 700), nullptr) << i;
        // The start point (0.3 m) on its sample, 28.
        EXPECT_NEAR(store->ThresholdMap()->GetItemByGroupIDAndTypeID(110000, 700)->DistValue(), 0.32, 1e-6) << i;
        EXPECT_NE(store->ThresholdMap()->GetItemByGroupIDAndTypeID(120000, 904), nullptr) << i;
        // 1.1 times the transmit pulse, the highest sample.
        EXPECT_EQ(driver->MaxThresholdADValue(), 3960) << i;
        EXPECT_TRUE(store->MDistValueValid()) << i;
        Single distance = 0;
        WithSims([&] { distance = (i == 0 ? Y : YK)->Variable(1)->Value; });
        EXPECT_FLOAT_EQ(store->MDistValue(), distance) << i << ": the distance the device measures";
        EXPECT_FALSE(store->RefreshFlag()) << i;
        // The coefficients and the descriptor mirror among the info parameters.
        EXPECT_NEAR(store->EchoInfoParameters()->FindItemByParamNumberID(2027)->Value(), 0.04, 1e-7) << i;
        EXPECT_EQ(store->EchoInfoParameters()->FindItemByParamNumberID(3001)->Value(), 900.0) << i;
    }

    // A changed user set goes back as page 0, and a read brings it again.
    THART_QelY320* driver = Driver(0);
    TThresholdSettingsItems* main =
        driver->ThresholdCurveDescriptorSettings()->UserSettingsSet()->MainThresholdSettings()->ThresholdSettingsItems();
    TThresholdSettingsItem* mid = main->MidPoint();
    main->SetTHItemValuesTo(2, 950, mid->DevADCValue(), mid->DistCoarse(), 0, mid->DistValue(), 45, QStringLiteral("m"),
                            0, true, true, 0);
    driver->PrepareWriteTresholdCurveDescriptorInfo();
    ASSERT_NO_FATAL_FAILURE(RunBatch(0, sys_stat_SendSettings));
    driver->PrepareReadTresholdCurveDescriptorInfo();
    ASSERT_NO_FATAL_FAILURE(RunBatch(0, sys_stat_ReadSettings));
    // The device keeps the value without the threshold offset (parameter 34, 34 on the simulated device).
    EXPECT_EQ(main->MidPoint()->DevADCValue(), 950 - 34);
    EXPECT_EQ(main->MidPoint()->ADCValue(), 950);
    EXPECT_EQ(Store(0)->ThresholdMap()->GetItemByGroupIDAndTypeID(110000, 701)->AmplValue(), 950.0);
    // The YK320 kept its own.
    EXPECT_EQ(Driver(1)->ThresholdCurveDescriptorSettings()->UserSettingsSet()->MainThresholdSettings()
                  ->ThresholdSettingsItems()->MidPoint()->DevADCValue(),
              800);
}

} // namespace
