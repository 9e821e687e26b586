// The recording scheduler of the network engine, against a device model whose driver's recording batch the
// test lays out. The transport runs on the mock serial backend; its answer timer, the engine's cancel time-out
// and the idle checker are manual, so the 10 s of idle time are ten fired ticks.
#include "hart/BaseHARTNetwork.h"

#include "hart/HARTGeneric.h"
#include "hart/HARTNetworkDeviceObject.h"
#include "support/ManualTimer.h"
#include "support/MockSerialBackend.h"
#include "support/RecordingLogSink.h"
#include "transport/ComEngine.h"

#include "HARTTestFrames.h"

#include <gtest/gtest.h>

#include <QRect>
#include <QStringList>

namespace {

// A generic driver whose recording batch is whatever the test lays out.
class TRecordingDriver : public THART_Generic
{
public:
    using THART_Generic::THART_Generic;
    void PrepareRecordingCMDBatch(int aRecordingMode, int aRecordingOptions) override
    {
        ClearBatchList();
        if (Layout)
            Layout(this);
    }
    std::function<void(TRecordingDriver*)> Layout;
};

class TRecordableDevice : public THARTNetworkDeviceObject
{
public:
    TRecordableDevice(TComponent* AOwner, bool Recordable)
        : THARTNetworkDeviceObject(AOwner), FRecordable(Recordable), FDriver(CreateOwned<TRecordingDriver>(AOwner))
    {
    }
    THART_Generic* DeviceHARTEngine() const override { return FDriver.get(); }
    TRecordingDriver* Driver() const { return FDriver.get(); }
    bool Selected() const override { return false; }
    bool DeviceCalibrateIsExist() override { return false; }
    bool IsDeviceHasRecordingMode() const override { return FRecordable; }
    bool HasDevMeasWin() const override { return MeasWin; }
    bool OpenDevMeasWinAt(Integer, Integer) override { return MeasWin = true; }
    void CloseDevMeasWin() override { MeasWin = false; }
    void ShowDevProgWin() override
    {
        if (WhileProgWinShows)
            WhileProgWinShows();
    }

    bool MeasWin = false;
    std::function<void()> WhileProgWinShows;

private:
    bool FRecordable;
    TOwnedPtr<TRecordingDriver> FDriver;
};

class TRecordingNetwork : public TBaseHARTNetwork
{
public:
    using TBaseHARTNetwork::TBaseHARTNetwork;
    THARTNetworkDeviceObject* CreateDeviceByIdent(const TDevice&, Integer DevID) override
    {
        return Create<TRecordableDevice>(this, DevID == 0);
    }
};

class RecordingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Com.reset(Create<TComEngine>());
        Com->SetComMode(tComM_SerialPort);
        Com->SetPort(QStringLiteral("ttyMock0"));
        Com->SetLogForm(&Log);
        Com->Open();
        Net.reset(Create<TRecordingNetwork>(nullptr, 1));
        Net->SetComEngine(Com.get());
        // Device 0 can be recorded, device 1 cannot.
        for (int i = 0; i < 2; ++i) {
            TDevice device;
            device.DevHARTType = 5;
            device.DevFactID = 0x26;
            device.DevTypeID = 0x0F;
            device.DevID = Cardinal(0x100 + i);
            device.Saddress = Byte(i);
            TOwnedPtr<THART_Generic> identified(Create<THART_Generic>(nullptr));
            identified->SetDeviceIDData(device);
            ASSERT_EQ(Net->AddDetectedDevice(identified.get()), 0);
        }
        // By default: [1], [2], separator, [3].
        Layout([this](TRecordingDriver* d) {
            d->AddBatchListItem([d] { return d->RdPrimaryVariable(); });
            d->AddBatchListItem([d] { return d->RdCurrentPercentOfRange(); });
            d->AddBatchListItem({}, {}, {}, [this] { return Mark("sep"); });
            d->AddBatchListItem([d] { return d->RdCurrAndFourDVar(); });
        });
        Net->OnRecordingProgress = [this](TObject*, Integer, Integer cmd, TRecordingState state, Integer) {
            States << QStringLiteral("%1/%2").arg(Integer(state)).arg(cmd);
        };
        Net->OnRecordingFirstCycleEnd = [this](TObject*) { ++FirstCycles; };
        Net->OnRecordingStop = [this](TObject*, bool error) { Stops.push_back(error); };
        Net->OnRecordingError = [this](TObject*, const QString& text) { Errors << text; };
    }

    void TearDown() override
    {
        if (HasFailure())
            for (const QString& row : Log.Rows)
                std::cerr << row.toStdString() << "\n";
    }

    // The two devices of the start (a scan empties the list).
    void ListAgain()
    {
        if (Net->GetDeviceCount() > 0)
            return;
        for (int i = 0; i < 2; ++i) {
            TDevice device;
            device.DevHARTType = 5;
            device.DevFactID = 0x26;
            device.DevTypeID = 0x0F;
            device.DevID = Cardinal(0x100 + i);
            device.Saddress = Byte(i);
            TOwnedPtr<THART_Generic> identified(Create<THART_Generic>(nullptr));
            identified->SetDeviceIDData(device);
            Net->AddDetectedDevice(identified.get());
        }
        Layout(FLayout);
    }

    TRecordableDevice* Device(int aIndex) { return static_cast<TRecordableDevice*>(Net->GetDevice_(Byte(aIndex))); }
    void Layout(std::function<void(TRecordingDriver*)> aLayout)
    {
        FLayout = aLayout;
        Device(0)->Driver()->Layout = std::move(aLayout);
    }
    std::function<void(TRecordingDriver*)> FLayout;
    Byte Mark(const char* aWhat)
    {
        Marks << QLatin1String(aWhat);
        return 4;
    }

    TMockSerialBackend* Port() { return Mocks.Last(); }
    TManualTimer& AnswerTimer() { return ComTimers[QStringLiteral("FTimer")]; }
    TManualTimer& IdleChecker() { return NetTimers[QStringLiteral("FRecordingIDLECheckerTimer")]; }

    // The command of the request out, and its device.
    int Outstanding() const { return Net->GetDevice(Net->LastCmdDeviceIndex())->CmdTransmitted(); }

    // The device of the request out answers it (response code as given).
    void Answer(Byte aResponse = 0)
    {
        THART_Generic* driver = Net->GetDevice(Net->LastCmdDeviceIndex());
        const Byte cmd = Byte(driver->CmdTransmitted());
        TBytes data;
        if (cmd == 1)
            data = TBytes{12} + FloatBytes(1.5f);
        else if (cmd == 2)
            data = FloatBytes(8.0f) + FloatBytes(25.0f);
        else
            data = FloatBytes(8.0f) + TBytes{12} + FloatBytes(1.5f);
        const TBytes frame = LongAnswer(driver->Laddress(), cmd, aResponse ? TBytes{} : data, aResponse);
        Port()->Feed(QByteArray(reinterpret_cast<const char*>(frame.data()), int(frame.size())));
        ASSERT_TRUE(AnswerTimer().Fire());
    }
    // Answers the request out and the following ones until the request out is the given command again; the
    // commands answered.
    std::vector<int> AnswerUntil(int aCommand, int aMax = 20)
    {
        std::vector<int> answered;
        do {
            answered.push_back(Outstanding());
            EXPECT_NO_FATAL_FAILURE(Answer());
        } while (!HasFatalFailure() && Outstanding() != aCommand && int(answered.size()) < aMax);
        return answered;
    }
    void IdleTicks(int aCount)
    {
        for (int i = 0; i < aCount; ++i)
            ASSERT_TRUE(IdleChecker().Fire());
    }

    TMockSerialBackendFactory Mocks;
    TManualTimers ComTimers;
    TScopedComEngineTimerFactory ComTimerFactory{[this](const QString& name) { return ComTimers.Make(name); }};
    TManualTimers NetTimers;
    TScopedHARTNetworkTimerFactory NetTimerFactory{[this](const QString& name) { return NetTimers.Make(name); }};
    TRecordingLogSink Log;
    TOwnedPtr<TComEngine> Com;
    TOwnedPtr<TRecordingNetwork> Net;
    QStringList States;
    QStringList Marks;
    QStringList Errors;
    std::vector<bool> Stops;
    int FirstCycles = 0;
};

} // namespace

TEST_F(RecordingTest, NormalRecordingHoldsTheNetworkAndCyclesUntilStopped)
{
    EXPECT_FALSE(Net->StartRecordingNow(0, 0, 1)) << "device 1 has no recording mode";
    EXPECT_FALSE(Net->StartRecordingNow(2, 0, 0)) << "no such mode";
    ASSERT_TRUE(Net->StartRecordingNow(0, 0, 0));
    EXPECT_EQ(Net->GetSystemStatus(), sys_stat_RecordingNormalMode);
    EXPECT_TRUE(Device(0)->Driver()->IsBatchListEmpty()) << "the recording keeps its own copy";
    EXPECT_EQ(Outstanding(), 1);
    EXPECT_EQ(States, (QStringList{"10/0", "2/1"}));
    // Answers go through the batch; the separator is passed without its function; the cycle wraps once.
    EXPECT_EQ(AnswerUntil(1), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(Marks.isEmpty());
    EXPECT_EQ(FirstCycles, 1);
    EXPECT_EQ(AnswerUntil(1), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(FirstCycles, 1);
    EXPECT_EQ(Net->GetSystemStatus(), sys_stat_RecordingNormalMode);

    // A stop for another device does nothing; for any device it waits for the answer out.
    Net->StopRecording(1, false);
    EXPECT_TRUE(Net->RecordingIsProgress());
    Net->StopRecording(-1, false);
    EXPECT_TRUE(Net->RecordingIsProgress());
    ASSERT_NO_FATAL_FAILURE(Answer());
    EXPECT_FALSE(Net->RecordingIsProgress());
    EXPECT_EQ(Stops, std::vector<bool>{false});
    EXPECT_EQ(Net->GetSystemStatus(), sys_stat_IDLE);
    EXPECT_EQ(States.last(), QStringLiteral("1/1"));
    EXPECT_EQ(Log.Count(QStringLiteral("SYS|End recording (Normal mode). [Device: 26.0F.000100]")), 1);
}

TEST_F(RecordingTest, ErrorsJumpToTheNextGroupAndTheLastGroupKeepsGoingInside)
{
    // [1], sep A, [2], [3], sep B (last): an error in the last group marks it and goes on inside it.
    Layout([this](TRecordingDriver* d) {
        d->AddBatchListItem([d] { return d->RdPrimaryVariable(); });
        d->AddBatchListItem({}, {}, {}, [this] { return Mark("A"); });
        d->AddBatchListItem([d] { return d->RdCurrentPercentOfRange(); });
        d->AddBatchListItem([d] { return d->RdCurrAndFourDVar(); });
        d->AddBatchListItem({}, {}, {}, [this] { return Mark("B"); });
    });
    ASSERT_TRUE(Net->StartRecordingNow(0, 0, 0));
    ASSERT_NO_FATAL_FAILURE(Answer(64));
    EXPECT_EQ(Marks, QStringList{"A"});
    EXPECT_EQ(Outstanding(), 2);
    ASSERT_NO_FATAL_FAILURE(Answer(64));
    EXPECT_EQ(Marks, (QStringList{"A", "B"}));
    EXPECT_EQ(Outstanding(), 3);
    // An error at the last request: the cycle starts again at item 0 and the first pass counts as done.
    ASSERT_NO_FATAL_FAILURE(Answer(64));
    EXPECT_EQ(Outstanding(), 1);
    EXPECT_EQ(FirstCycles, 1);
    EXPECT_TRUE(States.contains(QStringLiteral("5/1")));
    Net->StopRecording(-1, true);
    EXPECT_EQ(Stops, std::vector<bool>{false});
}

TEST_F(RecordingTest, AControlJumpOutOfTheLastGroupStartsTheNextCycle)
{
    // [1], sep A, [2], control 3, [3], sep B (last): the jump marks the group through B and leaves it; [3]
    // is not asked.
    Layout([this](TRecordingDriver* d) {
        d->AddBatchListItem([d] { return d->RdPrimaryVariable(); });
        d->AddBatchListItem({}, {}, {}, [this] { return Mark("A"); });
        d->AddBatchListItem([d] { return d->RdCurrentPercentOfRange(); });
        d->AddBatchListItem({}, {}, []() -> Byte { return 3; });
        d->AddBatchListItem([d] { return d->RdCurrAndFourDVar(); });
        d->AddBatchListItem({}, {}, {}, [this] { return Mark("B"); });
    });
    ASSERT_TRUE(Net->StartRecordingNow(0, 0, 0));
    EXPECT_EQ(AnswerUntil(1), (std::vector<int>{1, 2}));
    EXPECT_EQ(Marks, QStringList{"B"});
    EXPECT_EQ(FirstCycles, 1);
    Net->StopRecording(-1, true);
}

TEST_F(RecordingTest, AnUnknownStepCodeEndsTheRecordingWithAnError)
{
    int calls = 0;
    Layout([&calls](TRecordingDriver* d) {
        d->AddBatchListItem([d] { return d->RdPrimaryVariable(); });
        d->AddBatchListItem({}, {}, [&calls]() -> Byte { return ++calls == 1 ? 1 : 7; });
        d->AddBatchListItem([d] { return d->RdCurrentPercentOfRange(); });
    });
    ASSERT_TRUE(Net->StartRecordingNow(0, 0, 0));
    ASSERT_NO_FATAL_FAILURE(Answer());
    EXPECT_EQ(Outstanding(), 2);
    ASSERT_NO_FATAL_FAILURE(Answer());
    EXPECT_EQ(Outstanding(), 1);
    const int writes = int(Port()->Writes().size());
    // The control step now answers 7: the network is not held for ever.
    ASSERT_NO_FATAL_FAILURE(Answer());
    EXPECT_FALSE(Net->RecordingIsProgress());
    EXPECT_EQ(Stops, std::vector<bool>{true});
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_TRUE(Errors.front().contains(QLatin1String("7")));
    EXPECT_EQ(Net->GetSystemStatus(), sys_stat_IDLE);
    EXPECT_EQ(int(Port()->Writes().size()), writes);
}

TEST_F(RecordingTest, ACycleStartThatDoesNotPassEndsThePreparation)
{
    Layout([](TRecordingDriver* d) {
        d->AddBatchListItem({}, {}, []() -> Byte { return 0; });
        d->AddBatchListItem([d] { return d->RdPrimaryVariable(); });
    });
    EXPECT_FALSE(Net->StartRecordingNow(0, 0, 0));
    EXPECT_FALSE(Net->RecordingIsProgress());
    EXPECT_EQ(Net->GetSystemStatus(), sys_stat_IDLE);
    Layout({});
    EXPECT_FALSE(Net->StartRecordingNow(1, 0, 0)) << "an empty batch";
}

TEST_F(RecordingTest, SilentRecordingIsSuspendedByPollingAndResumesAfterTenIdleSeconds)
{
    Net->ShowDeviceMeroAblak(1, QRect(0, 0, 0, 0));
    ASSERT_TRUE(Net->DevicesPollingOn_ATMeasWindowMode());
    ASSERT_EQ(Net->GetSystemStatus(), sys_stat_NetworkPolling);
    std::vector<Integer> countdown;
    Net->OnRecordingIDLECheckerProgress = [&](TObject*, Integer left) { countdown.push_back(left); };
    ASSERT_TRUE(Net->StartRecordingNow(1, 0, 0));
    EXPECT_TRUE(Net->RecordingIsSuspended());
    EXPECT_EQ(Net->RecordingState(), rec_stat_Suspended);
    EXPECT_EQ(Net->GetSystemStatus(), sys_stat_NetworkPolling);
    EXPECT_EQ(Net->LastCmdDeviceIndex(), 1) << "polling keeps the network";

    // While polling runs the checker counts down and starts again.
    ASSERT_NO_FATAL_FAILURE(IdleTicks(10));
    EXPECT_TRUE(Net->RecordingIsSuspended());
    EXPECT_TRUE(IdleChecker().Running());

    Net->DevicesPollingStop();
    ASSERT_NO_FATAL_FAILURE(Answer());
    ASSERT_EQ(Net->GetSystemStatus(), sys_stat_IDLE);
    countdown.clear();
    ASSERT_NO_FATAL_FAILURE(IdleTicks(9));
    EXPECT_TRUE(Net->RecordingIsSuspended());
    ASSERT_NO_FATAL_FAILURE(IdleTicks(1));
    EXPECT_FALSE(Net->RecordingIsSuspended());
    EXPECT_EQ(countdown.back(), -1);
    EXPECT_EQ(countdown[countdown.size() - 2], 0);
    EXPECT_EQ(Net->GetSystemStatus(), sys_stat_RecordingSilentMode);
    EXPECT_EQ(Net->LastCmdDeviceIndex(), 0);
    EXPECT_EQ(Outstanding(), 1);

    // A window's batch suspends it again, at once; it resumes ten seconds after the batch.
    ASSERT_NO_FATAL_FAILURE(Answer());
    THART_Generic* other = Net->GetDevice(1);
    other->ClearBatchList();
    other->AddBatchListItem([other] { return other->RdPrimaryVariable(); });
    Net->StartSingleBatchCommandList(1, sys_stat_OneCMD);
    EXPECT_TRUE(Net->RecordingIsSuspended());
    EXPECT_EQ(Net->LastCmdDeviceIndex(), 1);
    ASSERT_NO_FATAL_FAILURE(Answer());
    EXPECT_EQ(Net->GetSystemStatus(), sys_stat_IDLE);
    ASSERT_NO_FATAL_FAILURE(IdleTicks(10));
    EXPECT_EQ(Net->GetSystemStatus(), sys_stat_RecordingSilentMode);
    EXPECT_EQ(Net->LastCmdDeviceIndex(), 0);

    // Stopping a silent recording ends it at once.
    Net->StopRecording(-1, false);
    EXPECT_FALSE(Net->RecordingIsProgress());
    EXPECT_EQ(Net->GetSystemStatus(), sys_stat_IDLE);
}

TEST_F(RecordingTest, AProgrammingWindowHoldsTheSilentRecordingOffUntilItShows)
{
    ASSERT_TRUE(Net->StartRecordingNow(1, 0, 0));
    ASSERT_EQ(Net->GetSystemStatus(), sys_stat_RecordingSilentMode);
    bool suspendedWhileOpening = false;
    bool checkerWhileOpening = true;
    Device(1)->WhileProgWinShows = [&] {
        suspendedWhileOpening = Net->RecordingIsSuspended();
        checkerWhileOpening = IdleChecker().Running();
        // The window reads something as it opens.
        THART_Generic* other = Net->GetDevice(1);
        other->ClearBatchList();
        other->AddBatchListItem([other] { return other->RdPrimaryVariable(); });
        Net->StartSingleBatchCommandList(1, sys_stat_GETParams);
    };
    Net->ShowDeviceProgAblak(1);
    EXPECT_TRUE(suspendedWhileOpening);
    EXPECT_FALSE(checkerWhileOpening);
    // Shown: the hold-off is gone, but the window's batch still runs.
    EXPECT_TRUE(Net->RecordingIsSuspended());
    EXPECT_TRUE(IdleChecker().Running());
    ASSERT_NO_FATAL_FAILURE(Answer());
    ASSERT_NO_FATAL_FAILURE(IdleTicks(10));
    EXPECT_FALSE(Net->RecordingIsSuspended());
    EXPECT_EQ(Net->LastCmdDeviceIndex(), 0);
}

TEST_F(RecordingTest, StartTriggerAndTheThingsThatEndAWaitingRecording)
{
    // A normal recording waits with the network held.
    std::vector<Integer> waits;
    Net->OnRecordingStartButWaitStartTriggerSignal = [&](TObject*, Integer mode) { waits.push_back(mode); };
    ASSERT_TRUE(Net->StartRecordingAndWaitStartTrigger(0, 0, 0));
    EXPECT_EQ(waits, std::vector<Integer>{0});
    EXPECT_EQ(Net->GetSystemStatus(), sys_stat_RecordingNormalMode);
    EXPECT_EQ(Net->RecordingState(), rec_stat_NormalModeWaitStartTrigger);
    EXPECT_TRUE(Port()->Writes().empty());
    ASSERT_TRUE(Net->StartRecordingStartTrigger(0));
    EXPECT_EQ(Outstanding(), 1);
    Net->StopRecording(-1, true);

    // A trigger for another device ends the prepared recording.
    ASSERT_TRUE(Net->StartRecordingAndWaitStartTrigger(1, 0, 0));
    EXPECT_EQ(Net->GetSystemStatus(), sys_stat_IDLE) << "a silent recording waits without the network";
    EXPECT_FALSE(Net->StartRecordingStartTrigger(1));
    EXPECT_FALSE(Net->RecordingIsProgress());

    // A stop of a waiting normal recording does not wait for an answer that will never come.
    ASSERT_TRUE(Net->StartRecordingAndWaitStartTrigger(0, 0, 0));
    Net->StopRecording(-1, false);
    EXPECT_FALSE(Net->RecordingIsProgress());
    EXPECT_EQ(Net->GetSystemStatus(), sys_stat_IDLE);

    // A scan ends a silent recording, and a normal one with its request out: the scan takes the transport and
    // the device list at once.
    for (Integer mode : {1, 0}) {
        ASSERT_TRUE(Net->StartRecordingNow(mode, 0, 0));
        Stops.clear();
        Net->Detect(0);
        EXPECT_FALSE(Net->RecordingIsProgress()) << mode;
        EXPECT_EQ(Stops, std::vector<bool>{false}) << mode;
        EXPECT_EQ(Net->GetSystemStatus(), sys_stat_DETECTING) << mode;
        Net->DetectCancel();
        ASSERT_TRUE(NetTimers[QStringLiteral("FTimeOutTimer_CancelTime")].Fire());
        ListAgain();
    }
}

TEST_F(RecordingTest, ANormalRecordingWithoutAnswerAfterAStopEndsByTheCancelTimeOut)
{
    ASSERT_TRUE(Net->StartRecordingNow(0, 0, 0));
    Net->StopRecording(-1, false);
    EXPECT_TRUE(Net->RecordingIsProgress());
    ASSERT_TRUE(NetTimers[QStringLiteral("FTimeOutTimer_CancelTime")].Fire());
    EXPECT_FALSE(Net->RecordingIsProgress());
    EXPECT_EQ(Net->GetSystemStatus(), sys_stat_IDLE);
}

// The port goes while a recording waits for an answer, as the node window tells the engine: the recording is
// held, not ended, sends nothing and counts no cycle; with the port back it starts a new cycle from its first
// step; a stop while it is held ends it at once. Silent and normal alike.
TEST_F(RecordingTest, ALostPortHoldsTheRecordingUntilThePortIsBack)
{
    Com->OnComEngineTerminatedError = [this](TObject*, const QString&, Integer) { Net->TerminatedInProgressProcess(); };
    QStringList events;
    Net->OnRecordingCycleStart = [&](TObject*) { events << QStringLiteral("start"); };
    Net->OnRecordingCycleEnd = [&](TObject*) { events << QStringLiteral("end"); };
    Net->OnRecordingLinkLost = [&](TObject*, bool Lost) { events << (Lost ? QStringLiteral("lost") : QStringLiteral("back")); };
    for (Integer mode : {0, 1}) {
        SCOPED_TRACE(mode);
        events.clear();
        Stops.clear();
        ASSERT_TRUE(Net->StartRecordingNow(mode, 0, 0));
        EXPECT_EQ(AnswerUntil(1), (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(events, (QStringList{"start", "end", "start"}));
        ASSERT_NO_FATAL_FAILURE(Answer());
        ASSERT_EQ(Outstanding(), 2);
        const int writes = int(Port()->Writes().size());
        Port()->InjectReadError();
        EXPECT_TRUE(Net->RecordingIsProgress());
        EXPECT_TRUE(Net->RecordingLinkLost());
        EXPECT_EQ(Net->RecordingState(), rec_stat_LinkLost);
        EXPECT_EQ(events.last(), "lost");
        EXPECT_TRUE(Stops.empty());
        EXPECT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();
        // A silent recording gives the network back; nothing resumes it while the port is gone.
        EXPECT_EQ(Net->GetSystemStatus(), mode == 0 ? sys_stat_RecordingNormalMode : sys_stat_IDLE);
        EXPECT_FALSE(IdleChecker().Running());
        EXPECT_EQ(int(Port()->Writes().size()), writes);

        // The port is back: a new cycle from the first step.
        Com->Open();
        Net->ResumeRecordingAfterLinkLoss();
        EXPECT_FALSE(Net->RecordingLinkLost());
        EXPECT_EQ(events.mid(events.size() - 2), (QStringList{"back", "start"}));
        EXPECT_EQ(Outstanding(), 1);
        EXPECT_EQ(AnswerUntil(1), (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(events.count("end"), 2);

        // Held again, a stop ends it at once.
        Port()->InjectReadError();
        ASSERT_TRUE(Net->RecordingLinkLost());
        Net->StopRecording(-1, false);
        EXPECT_FALSE(Net->RecordingIsProgress());
        EXPECT_FALSE(Net->RecordingLinkLost());
        EXPECT_EQ(Stops, std::vector<bool>{false});
        EXPECT_EQ(Net->GetSystemStatus(), sys_stat_IDLE);
        Com->Open();
    }
}
