// Polling end to end: the engine polls the maker's LN330, LP330 and Y310 on the simulated line through their
// own device objects and drivers; measuring windows are stand-ins that count their refreshes. The transport
// runs on its real timers; the engine's limit timer is fired by the test.
#include "NetworkE2ESupport.h"

#include "drivers/DevQelEchoMapFamily.h"
#include "drivers/HARTQelGeneric.h"
#include "drivers/PollingParameterHolder.h"
#include "hart/HARTTypes.h"
#include "sim/SimQelEchoMapDevices.h"

#include <QRect>

// The file's own names, apart from those of the files compiled with it.
namespace HARTNetworkPollingE2ETestFile {

namespace {

class TStandInMeasWin : public IDevMeasWindow
{
public:
    void ShowWindow() override { FShown = true; }
    void CloseWindow() override { FShown = false; }
    bool IsShowing() const override { return FShown; }
    void SetMyDevHandleID(TDev_HartGeneric*) override {}
    void UpdateMeasValueInWindow() override { ++Refreshes; }
    void SetDeviceErrorModeOn(bool) override {}
    void GetDeviceStatusWinOn() override {}

    int Refreshes = 0;

private:
    bool FShown = false;
};

// A family's device object whose measuring window is the stand-in.
template <class TBase>
class TWithMeasWin : public TBase
{
public:
    using TBase::TBase;

protected:
    IDevMeasWindow* CreateDevMeasWin(Integer, Integer, Integer, Integer) override { return new TStandInMeasWin; }
};

class PollingE2ETest : public TNetworkE2ETest
{
protected:
    // The three devices on the line, detected: index 0 the LN330, 1 the LP330, 2 the Y310.
    void StartThree()
    {
        LN = AddDevice(QStringLiteral("ln330"), 1, 0x000331);
        LP = AddDevice(QStringLiteral("lp330"), 2, 0x000332);
        Y = AddDevice(QStringLiteral("y310"), 3, 0x000310);
        ASSERT_NO_FATAL_FAILURE(Start());
        Net->Factory = [](TTestHARTNetwork* network, const TDevice& device,
                          Integer devID) -> THARTNetworkDeviceObject* {
            switch (device.DevTypeID) {
            case 3: return Create<TWithMeasWin<TDev_HartQelLN330>>(network, network->MyID(), devID);
            case 4: return Create<TWithMeasWin<TDev_HartQelLP330>>(network, network->MyID(), devID);
            case 12: return Create<TWithMeasWin<TDev_HartQelY310>>(network, network->MyID(), devID);
            default: return nullptr;
            }
        };
        Net->Detect(3);
        ASSERT_TRUE(WaitIdle());
        ASSERT_EQ(Net->GetDeviceCount(), 3);
        Net->OnPollingDeviceProgress = [this](TObject*, Integer dev, Integer cmd, TPollingState state) {
            if (state == TPollingState::DeviceDone)
                ++Completed[dev];
            if (OnProgress)
                OnProgress(dev, Integer(state));
        };
        Net->OnPollingDeviceError = [this](TObject*, const QString& text, Integer dev, TComErrorKind) {
            Errors << QStringLiteral("%1: %2").arg(dev).arg(text);
            if (CounterAtFirstReport < 0)
                CounterAtFirstReport = Net->FoundPollingListItemByDevIndexID(Byte(dev))->Error_DBNum();
        };
        Net->OnPollingDeviceNoMoreError = [this](TObject*, Integer dev) { Recovered.push_back(dev); };
        ClearCommandLogs();
        Log.Rows.clear();
    }

    void OpenMeas(int Index) { Net->ShowDeviceMeroAblak(Byte(Index), QRect(0, 0, 0, 0)); }
    TStandInMeasWin* MeasWin(int Index)
    {
        return static_cast<TStandInMeasWin*>(
            static_cast<TDev_HartGeneric*>(Net->GetDevice_(Byte(Index)))->DeviceMeasWin());
    }
    Single PV(int Index) { return Net->GetDevice(Byte(Index))->MeasBlock()->PV(); }
    // Every polled device goes through its whole batch Passes more times.
    bool WaitPasses(const std::vector<int>& Devices, int Passes)
    {
        std::map<int, int> target;
        for (int d : Devices)
            target[d] = Completed[d] + Passes;
        return WaitFor([&] {
            for (int d : Devices)
                if (Completed[d] < target[d])
                    return false;
            return true;
        });
    }
    bool WaitPollingEnd()
    {
        return WaitFor([this] { return !Net->GetPollingStateIsProgress(); }) && WaitIdle();
    }
    TManualTimer& LimitTimer() { return NetTimers[QStringLiteral("FPollingMaxTimeTimer")]; }

    TSimHartDevice* LN = nullptr;
    TSimHartDevice* LP = nullptr;
    TSimHartDevice* Y = nullptr;
    std::map<int, int> Completed;
    std::function<void(Integer Dev, Integer State)> OnProgress;
    Integer CounterAtFirstReport = -1;
    QStringList Errors;
    std::vector<Integer> Recovered;
};

} // namespace

TEST_F(PollingE2ETest, TheMeasurementBlocksFollowTheDevicesValues)
{
    ASSERT_NO_FATAL_FAILURE(StartThree());
    for (int i = 0; i < 3; ++i)
        OpenMeas(i);
    ASSERT_TRUE(Net->DevicesPollingOn_ATMeasWindowMode());
    ASSERT_TRUE(WaitPasses({0, 1, 2}, 1));
    WithSims([&] {
        LN->Dynamic(0).Value = 3.25F;
        LP->Dynamic(0).Value = 7.5F;
        Y->Dynamic(0).Value = 11.75F;
    });
    // A pass that began before the change may still carry the old values; the one after it does not.
    ASSERT_TRUE(WaitPasses({0, 1, 2}, 2));
    EXPECT_FLOAT_EQ(PV(0), 3.25F);
    EXPECT_FLOAT_EQ(PV(1), 7.5F);
    EXPECT_FLOAT_EQ(PV(2), 11.75F);
    for (int i = 0; i < 3; ++i)
        EXPECT_GE(MeasWin(i)->Refreshes, 3) << i;
    EXPECT_TRUE(Errors.isEmpty());
    // Each family's own measurement requests went out.
    const std::vector<Word> lnCommands = CommandsOf(LN);
    EXPECT_NE(std::find(lnCommands.begin(), lnCommands.end(), Word(128)), lnCommands.end());
    EXPECT_NE(std::find(lnCommands.begin(), lnCommands.end(), Word(129)), lnCommands.end());
    const std::vector<Word> yCommands = CommandsOf(Y);
    EXPECT_NE(std::find(yCommands.begin(), yCommands.end(), Word(141)), yCommands.end());

    Net->DevicesPollingStop();
    ASSERT_TRUE(WaitPollingEnd());
    EXPECT_EQ(Log.Count(QStringLiteral("SYS|End polling by User.")), 1);
}

TEST_F(PollingE2ETest, TheFifthFailureInARowIsReportedAndTheRecoveryFollows)
{
    ASSERT_NO_FATAL_FAILURE(StartThree());
    OpenMeas(2);
    WithSims([&] { Y->Faults().Silent = true; });
    ASSERT_TRUE(Net->DevicesPollingOn_ATMeasWindowMode());
    ASSERT_TRUE(WaitFor([&] { return !Errors.isEmpty(); }));
    // Four failures were counted before the fifth was reported.
    EXPECT_EQ(CounterAtFirstReport, 4);
    EXPECT_EQ(Errors.front(), QStringLiteral("2: No answer!"));
    EXPECT_TRUE(Recovered.empty());
    EXPECT_TRUE(Net->GetPollingStateIsProgress());

    WithSims([&] { Y->ClearFaults(); });
    ASSERT_TRUE(WaitFor([&] { return !Recovered.empty(); }));
    EXPECT_EQ(Recovered.front(), 2);
    EXPECT_EQ(Net->FoundPollingListItemByDevIndexID(2)->Error_DBNum(), 0);
    Net->DevicesPollingStop();
    ASSERT_TRUE(WaitPollingEnd());
}

TEST_F(PollingE2ETest, OneCyclePollsEachDeviceOnce)
{
    ASSERT_NO_FATAL_FAILURE(StartThree());
    for (int i = 0; i < 3; ++i)
        OpenMeas(i);
    ASSERT_TRUE(Net->DevicePollingOn_ONECycle());
    ASSERT_TRUE(WaitPollingEnd());
    EXPECT_EQ(CommandsOf(LN), (std::vector<Word>{128, 129}));
    EXPECT_EQ(CommandsOf(LP), (std::vector<Word>{128, 129}));
    EXPECT_EQ(CommandsOf(Y), (std::vector<Word>{141}));
    EXPECT_EQ(Log.Count(QStringLiteral("SYS|End polling by One Cycle mode.")), 1);
    EXPECT_EQ(Net->GetSystemStatus(), sys_stat_IDLE);
}

TEST_F(PollingE2ETest, PauseAndResumeSendTheSameRequestAgain)
{
    ASSERT_NO_FATAL_FAILURE(StartThree());
    OpenMeas(0);
    QStringList paused;
    Net->OnPollingPaused = [&](TObject*, Integer dev, Integer cmd) {
        paused << QStringLiteral("%1/%2").arg(dev).arg(cmd);
    };
    ASSERT_TRUE(Net->DevicesPollingOn_ATMeasWindowMode());
    ASSERT_TRUE(WaitPasses({0}, 1));
    Net->DevicesPollingPause();
    ASSERT_TRUE(WaitFor([&] { return Net->GetPollingStateIsPaused(); }));
    ASSERT_EQ(paused.size(), 1);
    // The answer in progress has come, and with it the pause: the transport is idle and nothing else is going.
    ASSERT_TRUE(Settle());
    const std::vector<Word> before = CommandsOf(LN);
    ASSERT_FALSE(before.empty());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(CommandsOf(LN), before); // nothing goes out while paused
    EXPECT_EQ(Net->GetSystemStatus(), sys_stat_NetworkPolling);

    Net->DevicesPollingResume();
    ASSERT_TRUE(WaitFor([&] { return CommandsOf(LN).size() > before.size(); }));
    // The request answered last before the pause is the first one after it.
    EXPECT_EQ(CommandsOf(LN)[before.size()], before.back());
    EXPECT_EQ(paused.front(), QStringLiteral("0/%1").arg(before.back() == 128 ? 0 : 1));
    Net->DevicesPollingStop();
    ASSERT_TRUE(WaitPollingEnd());
}

TEST_F(PollingE2ETest, AUserLimitOf60SecondsStopsPolling)
{
    ASSERT_NO_FATAL_FAILURE(StartThree());
    OpenMeas(1);
    Net->SetDevicePollingUserMaxTimerMode(true, 60);
    std::vector<Cardinal> counted;
    Net->OnPollingMaxTimerProgress = [&](TObject*, Cardinal remaining, bool elapsed) {
        if (!elapsed)
            counted.push_back(remaining);
    };
    ASSERT_TRUE(Net->DevicesPollingOn_ATMeasWindowMode());
    ASSERT_TRUE(WaitPasses({1}, 1));
    for (int second = 0; second < 60; ++second)
        ASSERT_TRUE(LimitTimer().Fire());
    ASSERT_TRUE(WaitPollingEnd());
    ASSERT_EQ(counted.size(), 61u);
    EXPECT_EQ(counted.front(), 60u);
    EXPECT_EQ(counted.back(), 0u);
    EXPECT_EQ(
        Log.Count(QStringLiteral("SYS|Polling Max Timer is elapsed (User max. timer). Polling stop in progress...")),
        1);
    EXPECT_EQ(Log.Count(QStringLiteral("SYS|End polling by MaxTime timer. (by User max. timer)")), 1);
}

TEST_F(PollingE2ETest, StopImmediatelyEndsAtOnceOnlyWhileTheLimitTimerRuns)
{
    ASSERT_NO_FATAL_FAILURE(StartThree());
    OpenMeas(0);
    ASSERT_TRUE(Net->DevicesPollingOn_ATMeasWindowMode());
    ASSERT_TRUE(LimitTimer().Running());
    Net->DevicesPollingStopImmediately();
    EXPECT_FALSE(Net->GetPollingStateIsProgress());
    EXPECT_EQ(Net->GetSystemStatus(), sys_stat_IDLE);
    ASSERT_TRUE(WaitIdle());

    // Both limits off (one cycle runs without them).
    Net->SetDevicePollingGlobalMaxTimerMode(false, 0);
    ASSERT_TRUE(Net->DevicePollingOn_ONECycle());
    EXPECT_FALSE(LimitTimer().Running());
    Net->DevicesPollingStopImmediately();
    EXPECT_TRUE(Net->GetPollingStateIsProgress()); // the answer out comes first
    ASSERT_TRUE(WaitPollingEnd());
    EXPECT_EQ(Log.Count(QStringLiteral("SYS|End polling by User.")), 1);
    EXPECT_EQ(Log.Count(QStringLiteral("SYS|End polling by One Cycle mode.")), 1);
}

TEST_F(PollingE2ETest, MeasuringWindowsAddAndRemovePollingEntries)
{
    ASSERT_NO_FATAL_FAILURE(StartThree());
    OpenMeas(0);
    OpenMeas(2);
    ASSERT_TRUE(Net->DevicesPollingOn_ATMeasWindowMode());
    ASSERT_TRUE(WaitPasses({0, 2}, 1));
    EXPECT_TRUE(CommandsOf(LP).empty());

    // A window opened while polling runs joins the cycle.
    OpenMeas(1);
    ASSERT_TRUE(WaitPasses({1}, 1));

    // Closing a window while its device is asked: the device still takes its answer, then it drops out.
    bool hidden = false;
    OnProgress = [&](Integer dev, Integer state) {
        if (dev == 0 && state == 1 && !hidden) {
            hidden = true;
            Net->HideDeviceMeroAblak(0);
        }
    };
    ASSERT_TRUE(WaitFor([&] { return hidden; }));
    OnProgress = nullptr;
    EXPECT_EQ(MeasWin(0), nullptr);
    ASSERT_TRUE(WaitPasses({1, 2}, 2));
    const size_t lnAsked = CommandsOf(LN).size();
    ASSERT_TRUE(WaitPasses({1, 2}, 1));
    EXPECT_EQ(CommandsOf(LN).size(), lnAsked);
    EXPECT_EQ(Net->FoundPollingListItemByDevIndexID(0), nullptr);
    EXPECT_TRUE(Errors.isEmpty());
    EXPECT_EQ(Log.CountStarting(QStringLiteral("FERR|")), 0);

    // The last windows closed: polling ends by the user.
    Net->HideDeviceMeroAblak(1);
    EXPECT_TRUE(Net->GetPollingStateIsProgress());
    Net->HideDeviceMeroAblak(2);
    ASSERT_TRUE(WaitPollingEnd());
    EXPECT_EQ(Log.Count(QStringLiteral("SYS|End polling by User.")), 1);
    EXPECT_EQ(Net->GetPollingListCount(), 0);
}

TEST_F(PollingE2ETest, PollingParametersNotReadInACycleAreNotValid)
{
    ASSERT_NO_FATAL_FAILURE(StartThree());
    auto* driver = static_cast<THART_QelGeneric*>(Net->GetDevice(0));
    TPollingParamItems* table = driver->PollingParameterHolder()->PollingParameterTable();
    // Entry 72 is read in every cycle; entry 77 is only offered for reading.
    table->FoundItem(72)->SetChecked(true);
    ASSERT_TRUE(table->FoundItem(77)->UplDwnl());
    ASSERT_FALSE(table->FoundItem(77)->Checked());
    OpenMeas(0);
    ASSERT_TRUE(Net->DevicesPollingOn_ATMeasWindowMode());
    ASSERT_TRUE(WaitPasses({0}, 2));
    EXPECT_TRUE(table->FoundItem(72)->ValidValue());
    EXPECT_FALSE(table->FoundItem(77)->ValidValue());
    const std::vector<Word> commands = CommandsOf(LN);
    EXPECT_NE(std::find(commands.begin(), commands.end(), Word(131)), commands.end());

    // Nothing read any more: no entry keeps the valid mark of an earlier cycle.
    table->FoundItem(72)->SetChecked(false);
    ASSERT_TRUE(WaitPasses({0}, 2));
    EXPECT_FALSE(table->FoundItem(72)->ValidValue());
    Net->DevicesPollingStop();
    ASSERT_TRUE(WaitPollingEnd());
}

} // namespace HARTNetworkPollingE2ETestFile
