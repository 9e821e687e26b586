// Polling and the device window operations of the network engine, against a device model: device objects
// whose windows are flags and whose drivers are plain generic drivers reading commands 1, 2 and 3. The
// transport runs on the mock serial backend; its answer timer and the engine's timers are manual.
#include "hart/BaseHARTNetwork.h"

#include "hart/HARTGeneric.h"
#include "hart/HARTNetworkDeviceObject.h"
#include "hart/HARTTypes.h"
#include "support/MockSerialBackend.h"
#include "support/ManualTimer.h"
#include "support/RecordingLogSink.h"
#include "transport/ComEngine.h"

#include "HARTTestFrames.h"

#include <gtest/gtest.h>

#include <QRect>
#include <QStringList>

#include <map>

namespace {

// A device object whose windows are flags; the trend window tells its events as a real one would.
class TModelDevice : public THARTNetworkDeviceObject
{
public:
    explicit TModelDevice(TComponent* AOwner, Integer DevID)
        : THARTNetworkDeviceObject(AOwner), FDevID(DevID), FDriver(CreateOwned<THART_Generic>(AOwner))
    {
    }
    // Hands out a plain pointer; the device object keeps the ownership through FDriver.
    THART_Generic* DeviceHARTEngine() const override { return FDriver.get(); }
    bool Selected() const override { return false; }
    bool DeviceCalibrateIsExist() override { return false; }

    bool HasDevMeasWin() const override { return MeasWin; }
    // The position is ignored. MeasOpens counts the calls that get through, which shows whether
    // the network opens a window a second time.
    bool OpenDevMeasWinAt(Integer Left, Integer Top) override
    {
        ++MeasOpens;
        MeasWin = true;
        return true;
    }
    void CloseDevMeasWin() override { MeasWin = false; }
    void UpdateDevMeasWinFields() override { ++MeasRefreshes; }

    bool HasDevTrendWin() const override { return TrendWin; }
    bool IsDevTrendWinVisible() const override { return TrendWin && TrendVisible; }
    bool IsDevTrendWinEmpty() const override { return TrendEmpty; }
    TTrendWinCloseSettings DevTrendWinCloseSettings() const override { return TrendCloseSettings; }
    QString DevTrendWinConnectionText() const override { return QStringLiteral("dev %1").arg(FDevID); }
    void SetDevTrendWinCloseQwery(TTrendWindowCloseQweryEvent Handler) override { CloseQwery = std::move(Handler); }
    bool OpenDevTrendWin() override
    {
        TrendWin = true;
        TrendVisible = true;
        Tell(OnTrendWinShow);
        return true;
    }
    // A missing window or a refusal returns false before any event is told. Otherwise the close
    // event comes first, then the flag changes, and the closed or hide event follows, so a handler
    // of that last event already sees the new window state.
    bool CloseDevTrendWin(bool FreeAndDestroyWindow) override
    {
        if (!TrendWin || RefuseTrendClose)
            return false;
        Tell(OnTrendWinClose);
        if (FreeAndDestroyWindow) {
            TrendWin = false;
            Tell(OnTrendWinClosed);
        } else {
            TrendVisible = false;
            Tell(OnTrendWinHide);
        }
        ClosedFree.push_back(FreeAndDestroyWindow);
        return true;
    }
    // The window is told shown and closed within one call, so no programming window is left open
    // when the call returns.
    void ShowDevProgWin() override
    {
        Tell(OnPrgWinShow);
        Tell(OnPrgWinClosed);
    }

    // An empty handler is skipped, since calling an empty std::function throws. The 1 is the node
    // number and matches the one the fixture gives the network.
    void Tell(const TDeviceWinNotifyEvent& Event)
    {
        if (Event)
            Event(this, 1, FDevID);
    }

    bool MeasWin = false;
    int MeasOpens = 0;
    int MeasRefreshes = 0;
    bool TrendWin = false;
    bool TrendVisible = false;
    bool TrendEmpty = true;
    // Makes CloseDevTrendWin() fail, so a test can see what the network does when the window
    // stays.
    bool RefuseTrendClose = false;
    TTrendWinCloseSettings TrendCloseSettings = twcs_WinCloseHide;
    TTrendWindowCloseQweryEvent CloseQwery;
    // One entry for each close that went through: true for a destroyed window, false for a hidden
    // one. Refused closes leave no entry.
    std::vector<bool> ClosedFree;

private:
    Integer FDevID;
    TOwnedPtr<THART_Generic> FDriver;
};

class TModelNetwork : public TBaseHARTNetwork
{
public:
    using TBaseHARTNetwork::TBaseHARTNetwork;
    // The identification is ignored and a TModelDevice is created for whatever is listed. The
    // static_cast in the fixture's Device() depends on this.
    THARTNetworkDeviceObject* CreateDeviceByIdent(const TDevice&, Integer DevID) override
    {
        return Create<TModelDevice>(this, DevID);
    }
};

// One polling progress event as "device/command/state".
using TProgress = QString;

class BaseHARTNetworkPollingTest : public ::testing::Test
{
protected:
    // The timer factories and the mock backend factory are fixture members, so they are in place
    // before the engines are created here. The log is attached before the port opens, and the
    // network gets a transport that is already open.
    void SetUp() override
    {
        Com.reset(Create<TComEngine>());
        Com->SetComMode(tComM_SerialPort);
        Com->SetPort(QStringLiteral("ttyMock0"));
        Com->SetLogForm(&Log);
        Com->Open();
        Net.reset(Create<TModelNetwork>(nullptr, 1));
        Net->SetComEngine(Com.get());
        // The numbers are kept as text, so a test can look up one step with a single string:
        // "0/1/7" is device 0, command position 1, state 7.
        Net->OnPollingDeviceProgress = [this](TObject*, Integer dev, Integer cmd, TPollingState state) {
            Progress << QStringLiteral("%1/%2/%3").arg(dev).arg(cmd).arg(Integer(state));
        };
        Net->OnPollingDeviceError = [this](TObject*, const QString& text, Integer dev, TComErrorKind kind) {
            Errors << QStringLiteral("%1: %2").arg(dev).arg(text);
            Kinds.push_back(kind);
        };
        Net->OnPollingDeviceNoMoreError = [this](TObject*, Integer dev) { Recovered.push_back(dev); };
        Net->OnPollingDeviceEnd = [this](TObject*) { ++Ends; };
    }

    void TearDown() override
    {
        // The log rows are printed for failed tests only, to show what the engine did up to the
        // failure.
        if (HasFailure())
            for (const QString& row : Log.Rows)
                std::cerr << row.toStdString() << "\n";
    }

    // Devices 0..n-1 with ids 0x100+i.
    void ListDevices(int Count)
    {
        for (int i = 0; i < Count; ++i) {
            TDevice device;
            device.DevHARTType = 5;
            device.DevFactID = 0x26;
            device.DevTypeID = 0x0F;
            device.DevID = Cardinal(0x100 + i);
            device.Saddress = Byte(i);
            // This driver only carries the identification into AddDetectedDevice() and dies at the
            // end of the pass. The driver that is polled later is the one inside the TModelDevice.
            TOwnedPtr<THART_Generic> identified(Create<THART_Generic>(nullptr));
            identified->SetDeviceIDData(device);
            // A fatal failure returns from this helper alone and not from the test, which is why
            // the callers wrap it in ASSERT_NO_FATAL_FAILURE.
            ASSERT_EQ(Net->AddDetectedDevice(identified.get()), 0);
        }
    }

    TModelDevice* Device(int Index) { return static_cast<TModelDevice*>(Net->GetDevice_(Byte(Index))); }
    void OpenMeas(int Index) { Net->ShowDeviceMeroAblak(Byte(Index), QRect(10, 20, 0, 0)); }

    TMockSerialBackend* Port() { return Mocks.Last(); }
    // Timers are found by the name they were made under, so this string has to match the name the
    // transport passes to its factory.
    TManualTimer& AnswerTimer() { return ComTimers[QStringLiteral("FTimer")]; }
    TManualTimer& LimitTimer() { return NetTimers[QStringLiteral("FPollingMaxTimeTimer")]; }

    // The device and command of the request out, as "device:command".
    QString Outstanding() const
    {
        // Asks which device the last request went to and then that device's driver for the
        // command, so "0:2" is command 2 sent to device 0. The helper needs a request to have gone
        // out already.
        const Byte dev = Net->LastCmdDeviceIndex();
        return QStringLiteral("%1:%2").arg(dev).arg(Net->GetDevice(dev)->CmdTransmitted());
    }

    // The device answers the request out (commands 1, 2 and 3 with plausible data).
    void Answer(Byte Response = 0)
    {
        // Takes device and command from the request that is out, so the frame carries the matching
        // long address and command. A command other than 1 or 2 gets the layout of command 3. A
        // nonzero Response gives an answer that arrives intact but carries a response code.
        THART_Generic* driver = Net->GetDevice(Net->LastCmdDeviceIndex());
        const Byte cmd = Byte(driver->CmdTransmitted());
        TBytes data;
        if (cmd == 1)
            data = TBytes{12} + FloatBytes(1.5f);
        else if (cmd == 2)
            data = FloatBytes(8.0f) + FloatBytes(25.0f);
        else
            data = FloatBytes(8.0f) + TBytes{12} + FloatBytes(1.5f);
        const TBytes frame = LongAnswer(driver->Laddress(), cmd, data, Response);
        // Feeding the bytes does not complete the exchange; the transport takes them up when its
        // answer timer fires. Fire() has to return true, otherwise no answer was being waited for.
        Port()->Feed(QByteArray(reinterpret_cast<const char*>(frame.data()), int(frame.size())));
        ASSERT_TRUE(AnswerTimer().Fire());
    }
    // The request and its one repeat go unanswered.
    void Silence()
    {
        // The first expiry sends the repeat, the second gives up. This fits a retry count of 1,
        // which polling sets on the transport; with another count the number of expiries would
        // have to change too.
        ASSERT_TRUE(AnswerTimer().Fire());
        ASSERT_TRUE(AnswerTimer().Fire());
    }
    // Counts what went out on the port, repeats included.
    int Writes() const { return int(Mocks.Last()->Writes().size()); }

    // The order of these members matters. Destruction runs in reverse, so the network goes before
    // the transport it uses, and both go before the timers and the mock backends they were built
    // on.
    TMockSerialBackendFactory Mocks;
    TManualTimers ComTimers;
    TScopedComEngineTimerFactory ComTimerFactory{[this](const QString& name) { return ComTimers.Make(name); }};
    TManualTimers NetTimers;
    TScopedHARTNetworkTimerFactory NetTimerFactory{[this](const QString& name) { return NetTimers.Make(name); }};
    TRecordingLogSink Log;
    TOwnedPtr<TComEngine> Com;
    TOwnedPtr<TModelNetwork> Net;
    QStringList Progress;
    QStringList Errors;
    std::vector<TComErrorKind> Kinds;
    std::vector<Integer> Recovered;
    int Ends = 0;
};

} // namespace

TEST(PollingListItemTest, CountersAndAnswerStates)
{
    TPollingListItem item(pit_MeasWinItem, 3);
    // Taking one off at zero stays at zero instead of going negative.
    item.DecErrorDB();
    EXPECT_EQ(item.Error_DBNum(), 0);
    EXPECT_FALSE(item.ErrorStateTriggered());
    item.IncErrorDB();
    EXPECT_TRUE(item.ErrorStateTriggered());
    // At the maximum a further failure is not added, so a long outage does not lengthen the way
    // back to zero without end.
    item.SetError_DBNum(TPollingListItem::MaxErrorDB);
    item.IncErrorDB();
    EXPECT_EQ(item.Error_DBNum(), TPollingListItem::MaxErrorDB);
    item.ClearErrorDB();
    EXPECT_EQ(item.Error_DBNum(), 0);
    EXPECT_FALSE(item.ErrorStateTriggered());

    // No command seen: neither all nor any answered. Only as many commands as the batch holds are kept.
    EXPECT_FALSE(item.IsAllParancsAnswered());
    EXPECT_FALSE(item.IsAnyParancsAnswered());
    item.SetDev_CMD_dbNUM(2);
    // Command 1 is first noted as asked and then as answered, which updates its one entry. Command
    // 2 is added straight as answered, and with two commands held command 3 is dropped, so the
    // size stays 2.
    item.SetQweryParancs(1);
    item.SetOkParancsAnswered(1);
    item.SetOkParancsAnswered(2);
    item.SetOkParancsAnswered(3);
    EXPECT_EQ(item.CmdList().size(), 2u);
    EXPECT_TRUE(item.IsAllParancsAnswered());
    // Overwrites the state of command 2 in place. Command 1 is still answered, hence not all but
    // any.
    item.SetErrorParancsNotAnswered(2);
    EXPECT_FALSE(item.IsAllParancsAnswered());
    EXPECT_TRUE(item.IsAnyParancsAnswered());
    // A new count forgets the states.
    item.SetDev_CMD_dbNUM(3);
    EXPECT_TRUE(item.CmdList().empty());

    // Hours are not carried into days and are not padded, while minutes and seconds take two
    // digits: 2592000 / 3600 = 720, and 3725 = 1 * 3600 + 2 * 60 + 5 gives 1:02:05.
    EXPECT_EQ(TBaseHARTNetwork::SecToHMSStr(2592000), QStringLiteral("720:00:00"));
    EXPECT_EQ(TBaseHARTNetwork::SecToHMSStr(3725), QStringLiteral("1:02:05"));
}

TEST_F(BaseHARTNetworkPollingTest, ThePollingListMergesAndSplitsTheKindsOfWindows)
{
    ASSERT_NO_FATAL_FAILURE(ListDevices(2));
    struct Step
    {
        bool Add;
        TPollingItemType Kind;
        // True when the call created or removed the entry; a change of kind, or no change at all,
        // gives false.
        bool Result;
        int Kept; // the entry's kind afterwards, -1: no entry
    };
    // The steps work on one entry in turn, so their order matters. Adding a trend to a measuring
    // entry merges the two kinds, and removing the trend splits them again. Removing
    // pit_No_Visual_Item drops a merged entry whole. A window kind added to a pit_No_Visual_Item
    // entry replaces that kind. The last step removes the measuring kind from an entry that has
    // only the trend kind, and this drops the entry.
    const std::vector<Step> steps = {
        {true, pit_MeasWinItem, true, pit_MeasWinItem},
        {true, pit_MeasWinItem, false, pit_MeasWinItem},
        {true, pit_TrendWinItem, false, pit_MeasTrendWinItem},
        {false, pit_TrendWinItem, false, pit_MeasWinItem},
        {true, pit_TrendWinItem, false, pit_MeasTrendWinItem},
        {false, pit_No_Visual_Item, true, -1},
        {false, pit_MeasWinItem, false, -1},
        {true, pit_No_Visual_Item, true, pit_No_Visual_Item},
        {true, pit_TrendWinItem, false, pit_TrendWinItem},
        {false, pit_MeasWinItem, true, -1},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Net->SetPollingListItem(1, steps[i].Add, steps[i].Kind), steps[i].Result);
        TPollingListItem* entry = Net->FoundPollingListItemByDevIndexID(1);
        EXPECT_EQ(entry ? int(entry->ItemType()) : -1, steps[i].Kept);
    }
    // A new entry has its device's measurement batch counted.
    Net->SetPollingListItem(0, true, pit_MeasWinItem);
    // The three are commands 1, 2 and 3 of the generic driver. The count decides how many command
    // states the entry can hold.
    EXPECT_EQ(Net->FoundPollingListItemByDevIndexID(0)->Dev_CMD_dbNUM(), 3);
    // Two devices are listed, so index 7 gets no entry.
    EXPECT_FALSE(Net->SetPollingListItem(7, true, pit_MeasWinItem));

    // The caller's own list only in the no-window mode.
    EXPECT_FALSE(Net->AddItemToPollingList(1));
    EXPECT_FALSE(Net->ClearAllItemFromPollingList());
    Net->SetPollingNoWindowModeEnabled(true);
    EXPECT_TRUE(Net->AddItemToPollingList(1));
    EXPECT_TRUE(Net->DelItemFromPollingList(1));
    EXPECT_TRUE(Net->ClearAllItemFromPollingList());
    EXPECT_EQ(Net->GetPollingListCount(), 0);
}

TEST_F(BaseHARTNetworkPollingTest, ACycleWalksEveryBatchDeviceAfterDeviceAndStartsAgain)
{
    ASSERT_NO_FATAL_FAILURE(ListDevices(2));
    EXPECT_FALSE(Net->DevicesPollingOn_ATMeasWindowMode()); // no window wants anything
    OpenMeas(0);
    OpenMeas(1);
    // The window of device 1 is already open, so this second call must not reach the device object
    // again.
    OpenMeas(1);
    EXPECT_EQ(Device(1)->MeasOpens, 1);

    int starts = 0;
    THARTNetworkEventLinks link(nullptr);
    QStringList order;
    link.OnPollingStart = [&](TObject*, Integer n) { order << QStringLiteral("link start %1").arg(n); };
    Net->OnPollingDevicesStart = [&](TObject*, Integer n) {
        ++starts;
        order << QStringLiteral("start %1").arg(n);
    };
    // A registered link is told before the network's own handler. It is a local object and is
    // taken off right after the start, so later events do not reach it.
    Net->RegisterLink(&link);
    ASSERT_TRUE(Net->DevicesPollingOn_ATMeasWindowMode());
    Net->UnRegisterLink(&link);
    EXPECT_EQ(order, (QStringList{QStringLiteral("link start 2"), QStringLiteral("start 2")}));
    EXPECT_EQ(Net->GetSystemStatus(), sys_stat_NetworkPolling);
    EXPECT_TRUE(Net->GetPollingStateIsProgress());
    EXPECT_EQ(Com->MaxRetryCount(), 1);
    EXPECT_EQ(Log.Count(QStringLiteral("SYS|Start polling... (Max timer is active! Remaining time: 720:00:00)")), 1);
    EXPECT_TRUE(LimitTimer().Running());
    // A start while polling runs reports success but raises no second start event, which starts
    // would show.
    EXPECT_TRUE(Net->DevicesPollingOn_ATMeasWindowMode()); // already running: nothing more
    EXPECT_EQ(starts, 1);

    QStringList sent;
    // Two devices with three commands make a cycle of six; the seventh answer proves that the walk
    // begins again at device 0.
    for (int i = 0; i < 7; ++i) {
        sent << Outstanding();
        ASSERT_NO_FATAL_FAILURE(Answer());
    }
    EXPECT_EQ(sent, (QStringList{"0:1", "0:2", "0:3", "1:1", "1:2", "1:3", "0:1"}));
    // Once at the start, where the windows show that nothing is read yet, and once for every answer.
    EXPECT_EQ(Device(0)->MeasRefreshes, 5);
    EXPECT_EQ(Device(1)->MeasRefreshes, 4);
    EXPECT_EQ(Net->GetDevice(0)->RxCount(), 4);
    // One more than the answers, because the request for command 2 is already out.
    EXPECT_EQ(Net->GetDevice(0)->TxCount(), 5);
    // Both devices were left with all their requests answered.
    EXPECT_TRUE(Progress.contains("0/0/12"));
    EXPECT_TRUE(Progress.contains("1/0/12"));
    EXPECT_TRUE(Progress.contains("0/0/0"));
    EXPECT_EQ(Net->GetPollingProgressState(), TPollingState::Waiting);

    // A stop with a request out is only noted. Polling ends when the exchange is over, so the
    // answer still finds its device.
    Net->DevicesPollingStop();
    EXPECT_TRUE(Net->GetPollingStateIsProgress()); // after the answer out
    ASSERT_NO_FATAL_FAILURE(Answer());
    EXPECT_FALSE(Net->GetPollingStateIsProgress());
    EXPECT_EQ(Ends, 1);
    EXPECT_EQ(Net->GetSystemStatus(), sys_stat_IDLE);
    EXPECT_EQ(Net->GetPollingProgressState(), TPollingState::None);
    // The list made from the windows does not outlive polling, and the driver's batch is emptied
    // as well.
    EXPECT_EQ(Net->GetPollingListCount(), 0);
    EXPECT_TRUE(Net->GetDevice(0)->IsBatchListEmpty());
    EXPECT_EQ(Log.Count(QStringLiteral("SYS|End polling by User.")), 1);
    EXPECT_FALSE(LimitTimer().Running());
    // The network leaves no handler on the transport, so nothing calls into the polling code after
    // the end.
    EXPECT_FALSE(static_cast<bool>(Com->OnComStateChanged));
}

TEST_F(BaseHARTNetworkPollingTest, APortLostUnderPollingIsNamedAsTheEndsReason)
{
    ASSERT_NO_FATAL_FAILURE(ListDevices(1));
    OpenMeas(0);
    // The node window stops the engine when the transport reports the loss.
    Com->OnComEngineTerminatedError = [this](TObject*, const QString&, Integer) { Net->TerminatedInProgressProcess(); };
    ASSERT_TRUE(Net->DevicesPollingOn_ATMeasWindowMode());
    ASSERT_NO_FATAL_FAILURE(Answer());
    // Command 2 is out at this moment. With the port gone no answer can come, so polling has to
    // end here and not wait for the exchange, and the log must name the lost port instead of the
    // user.
    Port()->InjectReadError();
    EXPECT_FALSE(Net->GetPollingStateIsProgress());
    EXPECT_EQ(Ends, 1);
    EXPECT_EQ(Log.Count(QStringLiteral("SYS|End polling: the communication port was lost.")), 1);
    EXPECT_EQ(Log.Count(QStringLiteral("SYS|End polling by User.")), 0);
}

TEST_F(BaseHARTNetworkPollingTest, TheFifthFailureInARowIsReportedAndRecoveryWhenTheCountIsBackAtZero)
{
    ASSERT_NO_FATAL_FAILURE(ListDevices(1));
    OpenMeas(0);
    ASSERT_TRUE(Net->DevicesPollingOn_ATMeasWindowMode());
    // Four failed exchanges, each a request and its repeat, bring the count to 4 and are not
    // reported yet.
    for (int i = 0; i < 4; ++i)
        ASSERT_NO_FATAL_FAILURE(Silence());
    EXPECT_TRUE(Errors.isEmpty());
    EXPECT_EQ(Net->FoundPollingListItemByDevIndexID(0)->Error_DBNum(), 4);
    ASSERT_NO_FATAL_FAILURE(Silence());
    EXPECT_EQ(Errors, QStringList{"0: No answer!"});
    EXPECT_EQ(Kinds, std::vector<TComErrorKind>{TComErrorKind::NoAnswer});
    // Once the limit is passed, a further failure is reported again and not just the first one.
    ASSERT_NO_FATAL_FAILURE(Silence());
    EXPECT_EQ(Errors.size(), 2);
    // Six exchanges were lost. The count goes by exchange, not by the twelve timer expiries behind
    // them.
    EXPECT_EQ(Net->GetDevice(0)->LostRxCount(), 6);
    // A device that does not answer is left after each missing answer: always its first request.
    EXPECT_EQ(Outstanding(), "0:1");
    EXPECT_TRUE(Progress.contains("0/0/5"));

    ASSERT_NO_FATAL_FAILURE(Answer());
    // The count stayed at 4 through the fifth and sixth failure, so one good answer takes it to 3.
    // Three more bring it to 0, and that is when the recovery is told.
    EXPECT_EQ(Net->FoundPollingListItemByDevIndexID(0)->Error_DBNum(), 3);
    EXPECT_TRUE(Recovered.empty());
    for (int i = 0; i < 3; ++i)
        ASSERT_NO_FATAL_FAILURE(Answer());
    EXPECT_EQ(Recovered, std::vector<Integer>{0});
    // A good answer at a count of zero tells no second recovery.
    ASSERT_NO_FATAL_FAILURE(Answer());
    EXPECT_EQ(Recovered.size(), 1u);

    // One counted failure already opens the error state: a good answer then tells the recovery.
    ASSERT_NO_FATAL_FAILURE(Silence());
    ASSERT_NO_FATAL_FAILURE(Answer());
    EXPECT_EQ(Recovered.size(), 2u);
    EXPECT_EQ(Errors.size(), 2);
}

TEST_F(BaseHARTNetworkPollingTest, AnAnswerWithAResponseCodeIsReportedAtOnceWithoutCounting)
{
    ASSERT_NO_FATAL_FAILURE(ListDevices(1));
    OpenMeas(0);
    ASSERT_TRUE(Net->DevicesPollingOn_ATMeasWindowMode());
    // The answer is complete and only its response code is bad. It is reported at once as
    // TComErrorKind::DeviceAnswer, the failure count stays at 0, and the driver counts it under
    // BusyDevCount().
    ASSERT_NO_FATAL_FAILURE(Answer(32));
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_TRUE(Errors[0].startsWith("0: Error: \r\nHART: ")) << Errors[0].toStdString();
    EXPECT_EQ(Kinds, std::vector<TComErrorKind>{TComErrorKind::DeviceAnswer});
    EXPECT_EQ(Net->FoundPollingListItemByDevIndexID(0)->Error_DBNum(), 0);
    EXPECT_EQ(Net->GetDevice(0)->BusyDevCount(), 1);
    EXPECT_TRUE(Progress.contains("0/0/6"));
    // Polling goes on with the next request.
    EXPECT_EQ(Outstanding(), "0:2");
}

TEST_F(BaseHARTNetworkPollingTest, ALateAnswerIsPassedOverCountedLostAndTheRequestWaitsForItsOwn)
{
    ASSERT_NO_FATAL_FAILURE(ListDevices(1));
    OpenMeas(0);
    ASSERT_TRUE(Net->DevicesPollingOn_ATMeasWindowMode());
    ASSERT_NO_FATAL_FAILURE(Answer());
    ASSERT_EQ(Outstanding(), "0:2");
    const int writes = Writes();

    // The late answer to command 1 (its repeat's) arrives while command 2 is out.
    THART_Generic* driver = Net->GetDevice(0);
    // The value 7.5 differs from the 1.5 of the regular answer, so PV() staying at 1.5 shows that
    // the late frame was not decoded.
    const TBytes late = LongAnswer(driver->Laddress(), 1, TBytes{12} + FloatBytes(7.5f));
    Port()->Feed(QByteArray(reinterpret_cast<const char*>(late.data()), int(late.size())));
    ASSERT_TRUE(AnswerTimer().Fire());
    EXPECT_EQ(Outstanding(), "0:2");
    // The transport goes back to waiting without sending anything: the late frame uses up neither
    // the request nor its repeat.
    EXPECT_EQ(Com->ComState(), cst_WAIT);
    EXPECT_EQ(Writes(), writes);
    EXPECT_EQ(driver->MeasBlock()->PV(), 1.5f);
    // The frame is booked as lost and not as a CRC error, and it adds nothing to RxCount() or to
    // the entry's failure count.
    EXPECT_EQ(driver->LostRxCount(), 1);
    EXPECT_EQ(driver->WrongCRCErrorRxCount(), 0);
    EXPECT_EQ(driver->RxCount(), 1);
    EXPECT_TRUE(Errors.isEmpty());
    EXPECT_EQ(Net->FoundPollingListItemByDevIndexID(0)->Error_DBNum(), 0);
    EXPECT_EQ(Log.Of(QStringLiteral("WARNING")).filter(QStringLiteral("Answer passed over")).size(), 1);

    // Its own answer follows and polling goes on as ever.
    ASSERT_NO_FATAL_FAILURE(Answer());
    EXPECT_EQ(driver->RxCount(), 2);
    EXPECT_EQ(Outstanding(), "0:3");
    // The start's and the two answers'.
    EXPECT_EQ(Device(0)->MeasRefreshes, 3);
}

TEST_F(BaseHARTNetworkPollingTest, OneCyclePollsEachDeviceOnce)
{
    ASSERT_NO_FATAL_FAILURE(ListDevices(3));
    for (int i = 0; i < 3; ++i)
        OpenMeas(i);
    ASSERT_TRUE(Net->DevicePollingOn_ONECycle());
    QStringList sent;
    // The limit of 20 keeps the loop from running on if the cycle failed to end; three devices
    // with three commands need 9 passes.
    while (Net->GetPollingStateIsProgress() && sent.size() < 20) {
        sent << Outstanding();
        ASSERT_NO_FATAL_FAILURE(Answer());
    }
    EXPECT_EQ(sent, (QStringList{"0:1", "0:2", "0:3", "1:1", "1:2", "1:3", "2:1", "2:2", "2:3"}));
    EXPECT_EQ(Log.Count(QStringLiteral("SYS|End polling by One Cycle mode.")), 1);
    EXPECT_EQ(Net->GetSystemStatus(), sys_stat_IDLE);
    // The next start is a normal one.
    ASSERT_TRUE(Net->DevicesPollingOn_ATMeasWindowMode());
    for (int i = 0; i < 9; ++i)
        ASSERT_NO_FATAL_FAILURE(Answer());
    EXPECT_TRUE(Net->GetPollingStateIsProgress());
}

TEST_F(BaseHARTNetworkPollingTest, PauseTakesEffectAfterTheAnswerAndResumeSendsTheSameRequest)
{
    ASSERT_NO_FATAL_FAILURE(ListDevices(1));
    OpenMeas(0);
    QStringList paused;
    Net->OnPollingPaused = [&](TObject*, Integer dev, Integer cmd) {
        paused << QStringLiteral("paused %1/%2").arg(dev).arg(cmd);
    };
    Net->OnPollingResumed = [&](TObject*, Integer dev, Integer cmd) {
        paused << QStringLiteral("resumed %1/%2").arg(dev).arg(cmd);
    };
    ASSERT_TRUE(Net->DevicesPollingOn_ATMeasWindowMode());
    ASSERT_NO_FATAL_FAILURE(Answer());
    ASSERT_EQ(Outstanding(), "0:2");
    const int writes = Writes();
    // The bytes of the request for command 2, kept to compare with what the resume sends.
    const QByteArray request = Port()->Writes().back().Data;
    Net->DevicesPollingPause();
    // The request is still out, so the pause is asked for but not in effect yet.
    EXPECT_FALSE(Net->GetPollingStateIsPaused());
    ASSERT_NO_FATAL_FAILURE(Answer());
    EXPECT_TRUE(Net->GetPollingStateIsPaused());
    // The second number is the position in the batch, counted from 0, not the command number:
    // position 1 is command 2. The position does not move on with the answer, so command 2 is
    // asked again after the resume.
    EXPECT_EQ(paused, QStringList{"paused 0/1"});
    EXPECT_EQ(Progress.back(), "0/1/7");
    EXPECT_EQ(Writes(), writes);
    EXPECT_EQ(Net->GetSystemStatus(), sys_stat_NetworkPolling);

    Net->DevicesPollingResume();
    EXPECT_EQ(paused.back(), "resumed 0/1");
    EXPECT_EQ(Writes(), writes + 1);
    EXPECT_EQ(Port()->Writes().back().Data, request);
    ASSERT_NO_FATAL_FAILURE(Answer());
    EXPECT_EQ(Outstanding(), "0:3");

    // A resume before the pause took effect withdraws it; a stop while paused ends polling at once.
    Net->DevicesPollingPause();
    // The resume cancels the waiting pause, so the next answer lets polling run on without
    // stopping.
    Net->DevicesPollingResume();
    ASSERT_NO_FATAL_FAILURE(Answer());
    EXPECT_FALSE(Net->GetPollingStateIsPaused());
    Net->DevicesPollingPause();
    ASSERT_NO_FATAL_FAILURE(Answer());
    ASSERT_TRUE(Net->GetPollingStateIsPaused());
    // While paused no request is out, so the stop has nothing to wait for and polling ends inside
    // this call.
    Net->DevicesPollingStop();
    EXPECT_FALSE(Net->GetPollingStateIsProgress());
    EXPECT_EQ(Ends, 1);

    // A device that stays silent does not keep a pause from taking effect.
    ASSERT_TRUE(Net->DevicesPollingOn_ATMeasWindowMode());
    Net->DevicesPollingPause();
    const QByteArray silent = Port()->Writes().back().Data;
    // The repeat still goes out after the pause was asked for; the pause takes effect when that
    // try has expired too. The resume then sends the unanswered request once more.
    ASSERT_NO_FATAL_FAILURE(Silence());
    EXPECT_TRUE(Net->GetPollingStateIsPaused());
    Net->DevicesPollingResume();
    EXPECT_EQ(Port()->Writes().back().Data, silent);
}

// A stop and a pause asked for while a request is out, in either order: whatever ends the exchange, polling ends
// there and then, rather than pausing with the stop left to wait for a resume that never comes.
TEST_F(BaseHARTNetworkPollingTest, AStopAskedForBesideAPauseEndsPollingWhenTheExchangeEnds)
{
    ASSERT_NO_FATAL_FAILURE(ListDevices(1));
    OpenMeas(0);
    // The four cases cover both orders of the two calls and both ways an exchange can end.
    struct Case
    {
        const char* Name;
        bool PauseFirst;
        bool Answered;
    } cases[] = {{"pause, stop, answer", true, true},
                 {"stop, pause, answer", false, true},
                 {"pause, stop, silence", true, false},
                 {"stop, pause, silence", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The cases share one fixture, so the counter starts afresh for each of them. The window
        // stays open, which lets polling start again in the next pass.
        Ends = 0;
        ASSERT_TRUE(Net->DevicesPollingOn_ATMeasWindowMode());
        ASSERT_NO_FATAL_FAILURE(Answer());
        if (c.PauseFirst) {
            Net->DevicesPollingPause();
            Net->DevicesPollingStop();
        } else {
            Net->DevicesPollingStop();
            Net->DevicesPollingPause();
        }
        EXPECT_TRUE(Net->GetPollingStateIsProgress()) << "the request out is waited for";
        // Taken after both calls, so the comparison below sees what the end of the exchange sends:
        // nothing after an answer, one repeat when the device stays silent.
        const int writes = Writes();
        if (c.Answered)
            ASSERT_NO_FATAL_FAILURE(Answer());
        else
            ASSERT_NO_FATAL_FAILURE(Silence());
        EXPECT_FALSE(Net->GetPollingStateIsProgress());
        EXPECT_FALSE(Net->GetPollingStateIsPaused());
        EXPECT_EQ(Ends, 1);
        EXPECT_EQ(Net->GetSystemStatus(), sys_stat_IDLE);
        // A running timer here would mean that another request had gone out after the end.
        EXPECT_FALSE(AnswerTimer().Running());
        EXPECT_EQ(Writes(), writes + (c.Answered ? 0 : 1)) << "only the request's own repeat goes out";
    }
}

TEST_F(BaseHARTNetworkPollingTest, TheUserLimitCountsDownAndStopsPolling)
{
    ASSERT_NO_FATAL_FAILURE(ListDevices(1));
    OpenMeas(0);
    // A value above the maximum of 2592000 seconds is cut down to it, not refused.
    Net->SetDevicePollingUserMaxTimerMode(true, 3000000);
    EXPECT_EQ(Net->PollingUserMaxTimerValue(), 2592000u);
    Net->SetDevicePollingUserMaxTimerMode(true, 60);
    std::vector<Cardinal> counted;
    int elapsed = 0;
    Net->OnPollingMaxTimerProgress = [&](TObject*, Cardinal remaining, bool done) {
        // The end comes as a separate call with done set, so it is counted apart from the
        // remaining seconds.
        if (done)
            ++elapsed;
        else
            counted.push_back(remaining);
    };
    ASSERT_TRUE(Net->DevicesPollingOn_ATMeasWindowMode());
    EXPECT_EQ(Log.Count(QStringLiteral("SYS|Start polling... (User Max timer is active! Remaining time: 0:01:00)")), 1);
    EXPECT_EQ(LimitTimer().Interval(), 1000u);
    for (int i = 0; i < 60; ++i)
        ASSERT_TRUE(LimitTimer().Fire());
    // The full 60 is told at the start, before a second has passed, and then one value for each
    // tick down to 0, which makes 61 values for 60 ticks.
    ASSERT_EQ(counted.size(), 61u);
    EXPECT_EQ(counted.front(), 60u);
    EXPECT_EQ(counted.back(), 0u);
    EXPECT_EQ(elapsed, 1);
    EXPECT_FALSE(LimitTimer().Running());
    EXPECT_EQ(
        Log.Count(QStringLiteral("SYS|Polling Max Timer is elapsed (User max. timer). Polling stop in progress...")),
        1);
    // The limit running out only asks for a stop. The request that is out is waited for, and the
    // end is logged after its answer.
    EXPECT_TRUE(Net->GetPollingStateIsProgress());
    ASSERT_NO_FATAL_FAILURE(Answer());
    EXPECT_FALSE(Net->GetPollingStateIsProgress());
    EXPECT_EQ(Log.Count(QStringLiteral("SYS|End polling by MaxTime timer. (by User max. timer)")), 1);
    // The user limit does not keep polling from starting again.
    EXPECT_TRUE(Net->DevicesPollingOn_ATMeasWindowMode());
}

TEST_F(BaseHARTNetworkPollingTest, TheSystemLimitOnceRunOutKeepsTheWindowModesFromStarting)
{
    ASSERT_NO_FATAL_FAILURE(ListDevices(1));
    OpenMeas(0);
    Net->SetDevicePollingGlobalMaxTimerMode(false, 0);
    // With a limit of 2 the second tick uses it up.
    Net->SetDevicePollingGlobalMaxTimerMode(true, 2);
    ASSERT_TRUE(Net->DevicesPollingOn_ATMeasWindowMode());
    ASSERT_TRUE(LimitTimer().Fire());
    ASSERT_TRUE(LimitTimer().Fire());
    EXPECT_EQ(
        Log.Count(QStringLiteral("SYS|Polling Max Timer is elapsed (System max. timer). Polling stop in progress...")),
        1);
    ASSERT_NO_FATAL_FAILURE(Answer());
    EXPECT_EQ(Log.Count(QStringLiteral("SYS|End polling by MaxTime timer. (by System max. timer)")), 1);
    // Unlike the user limit, a system limit that ran out stays in force, so both window modes
    // refuse from now on. Each refusal logs its own line, hence the count of 2.
    EXPECT_FALSE(Net->DevicesPollingOn_ATMeasWindowMode());
    EXPECT_FALSE(Net->DevicePollingOn_ATNoWindowModeEnabled());
    EXPECT_EQ(Log.Count(QStringLiteral(
                  "SYS|The Polling Max Timer has expired! Query the device can not be started again...")),
              2);
}

TEST_F(BaseHARTNetworkPollingTest, TheWindowModesStartOnlyUnderTheSystemLimit)
{
    ASSERT_NO_FATAL_FAILURE(ListDevices(1));
    OpenMeas(0);
    const QString refusal =
        QStringLiteral("SYS|The Polling Max Timer has expired! Query the device can not be started again...");
    // With the system limit switched off the window modes refuse just as if it had run out, with
    // the same message and without sending anything.
    Net->SetDevicePollingGlobalMaxTimerMode(false, 0);
    EXPECT_FALSE(Net->DevicesPollingOn_ATMeasWindowMode());
    EXPECT_FALSE(Net->DevicePollingOn_ATNoWindowModeEnabled());
    EXPECT_FALSE(Net->GetPollingStateIsProgress());
    EXPECT_EQ(Writes(), 0);
    EXPECT_EQ(Log.Count(refusal), 2);

    // One cycle asks no limit.
    ASSERT_TRUE(Net->DevicePollingOn_ONECycle());
    ASSERT_NO_FATAL_FAILURE(Answer());
    // The count is still the two refusals from above, so the one-cycle start added none.
    EXPECT_EQ(Log.Count(refusal), 2);

    // Set while the cycle is running. The two answers that follow are for commands 2 and 3, and
    // they end the cycle; then a window mode may start.
    Net->SetDevicePollingGlobalMaxTimerMode(true, 2592000);
    ASSERT_NO_FATAL_FAILURE(Answer());
    ASSERT_NO_FATAL_FAILURE(Answer());
    ASSERT_FALSE(Net->GetPollingStateIsProgress());
    EXPECT_TRUE(Net->DevicesPollingOn_ATMeasWindowMode());
}

TEST_F(BaseHARTNetworkPollingTest, AScanThatEmptiesTheDeviceListEmptiesThePollingListToo)
{
    ASSERT_NO_FATAL_FAILURE(ListDevices(2));
    OpenMeas(0);
    OpenMeas(1);
    ASSERT_EQ(Net->GetPollingListCount(), 2);

    // A scan that keeps the devices keeps their entries.
    Net->SpecialDetect(1, false, 5, 5, true);
    EXPECT_EQ(Net->GetPollingListCount(), 2);
    // The single request of the scan and its repeat go unanswered, and this ends the scan.
    ASSERT_NO_FATAL_FAILURE(Silence());
    ASSERT_FALSE(Net->GetDetectingIsProgress());

    // The lists are empty as soon as the scan starts, before an answer has come. Polling entries
    // refer to devices by index, so an entry left behind would point at a device that no longer
    // exists.
    Net->Detect(0);
    EXPECT_EQ(Net->GetDeviceCount(), 0);
    EXPECT_EQ(Net->GetPollingListCount(), 0);
    EXPECT_EQ(Net->FoundPollingListItemByDevIndexID(0), nullptr);
}

TEST_F(BaseHARTNetworkPollingTest, StopImmediatelyEndsAtOnceOnlyWhileTheLimitTimerRuns)
{
    ASSERT_NO_FATAL_FAILURE(ListDevices(1));
    OpenMeas(0);
    ASSERT_TRUE(Net->DevicesPollingOn_ATMeasWindowMode());
    // With the limit timer running the end does not wait, although the request for command 1 is
    // still out.
    Net->DevicesPollingStopImmediately();
    EXPECT_FALSE(Net->GetPollingStateIsProgress());
    EXPECT_EQ(Net->GetSystemStatus(), sys_stat_IDLE);
    // The answer that was out is still decoded by its device, and nothing follows it.
    const int writes = Writes();
    // The answer timer of that exchange still runs after the end. Its answer is taken, and no new
    // request may follow.
    ASSERT_NO_FATAL_FAILURE(Answer());
    EXPECT_EQ(Writes(), writes);

    // Both limits off (one cycle runs without them): the same stop waits for the answer out.
    Net->SetDevicePollingGlobalMaxTimerMode(false, 0);
    ASSERT_TRUE(Net->DevicePollingOn_ONECycle());
    // Without a limit the start line has no remaining time. The first start logged the longer
    // line, which is not counted here.
    EXPECT_EQ(Log.Count(QStringLiteral("SYS|Start polling...")), 1);
    EXPECT_FALSE(LimitTimer().Running());
    // Without the limit timer the end comes after the answer, as with DevicesPollingStop().
    Net->DevicesPollingStopImmediately();
    EXPECT_TRUE(Net->GetPollingStateIsProgress());
    ASSERT_NO_FATAL_FAILURE(Answer());
    EXPECT_FALSE(Net->GetPollingStateIsProgress());
}

TEST_F(BaseHARTNetworkPollingTest, ASendErrorEndsPollingAndIsReported)
{
    ASSERT_NO_FATAL_FAILURE(ListDevices(1));
    OpenMeas(0);
    ASSERT_TRUE(Net->DevicesPollingOn_ATMeasWindowMode());
    // Set while the request for command 1 is out, so the failure hits the next send: the answer
    // leads to command 2, which is position 1 in the progress event.
    Port()->SetWriteFailure(true);
    ASSERT_NO_FATAL_FAILURE(Answer());
    EXPECT_FALSE(Net->GetPollingStateIsProgress());
    EXPECT_EQ(Ends, 1);
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_EQ(Errors[0], "0: Error: 0 byte send (@send)!");
    EXPECT_EQ(Kinds, std::vector<TComErrorKind>{TComErrorKind::WriteFailed});
    EXPECT_EQ(Progress.back(), "0/1/8");

    // The repeat after a silent try fails the same way, under another text: the same kind reaches the
    // observers.
    Errors.clear();
    Kinds.clear();
    // Writing works again for the start, so its request goes out. The failure is then switched
    // back on to catch the repeat that the timer causes.
    Port()->SetWriteFailure(false);
    ASSERT_TRUE(Net->DevicesPollingOn_ATMeasWindowMode());
    Port()->SetWriteFailure(true);
    ASSERT_TRUE(AnswerTimer().Fire());
    EXPECT_FALSE(Net->GetPollingStateIsProgress());
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_EQ(Errors[0], "0: Error: 0 byte send (@resend)!");
    EXPECT_EQ(Kinds, std::vector<TComErrorKind>{TComErrorKind::WriteFailed});

    // Without a transport nothing can go out: polling does not stay running.
    Port()->SetWriteFailure(false);
    // The window is still open, so the missing transport is what makes the start fail. The state
    // has to fall back to idle, or the network would count as polling with no request out.
    Net->SetComEngine(nullptr);
    EXPECT_FALSE(Net->DevicesPollingOn_ATMeasWindowMode());
    EXPECT_FALSE(Net->GetPollingStateIsProgress());
    EXPECT_EQ(Net->GetSystemStatus(), sys_stat_IDLE);
}

TEST_F(BaseHARTNetworkPollingTest, ClosingThePolledWindowLetsItsDeviceTakeTheAnswerOutThenMovesOn)
{
    ASSERT_NO_FATAL_FAILURE(ListDevices(2));
    OpenMeas(0);
    OpenMeas(1);
    ASSERT_TRUE(Net->DevicesPollingOn_ATMeasWindowMode());
    ASSERT_NO_FATAL_FAILURE(Answer());
    ASSERT_EQ(Outstanding(), "0:2");
    // Takes device 0 out of polling while its command 2 is out. The exchange has to finish first,
    // because an answer credited to device 1 would be counted as that device's error.
    Net->HideDeviceMeroAblak(0);
    EXPECT_TRUE(Net->GetPollingStateIsProgress());
    // The answer to device 0's request is device 0's: taken as good, counted there, and no error anywhere.
    ASSERT_NO_FATAL_FAILURE(Answer());
    EXPECT_EQ(Net->GetDevice(0)->RxCount(), 2);
    EXPECT_EQ(Net->GetDevice(1)->RxCount(), 0);
    EXPECT_TRUE(Errors.isEmpty());
    EXPECT_EQ(Outstanding(), "1:1");
    EXPECT_EQ(Net->FoundPollingListItemByDevIndexID(0), nullptr);
    // With device 0 gone, a cycle is the three commands of device 1, so three answers lead back to
    // 1:1.
    for (int i = 0; i < 3; ++i)
        ASSERT_NO_FATAL_FAILURE(Answer());
    EXPECT_EQ(Outstanding(), "1:1");

    // Closing the last window ends polling by the user, after the answer out.
    Net->HideDeviceMeroAblak(1);
    ASSERT_NO_FATAL_FAILURE(Answer());
    EXPECT_FALSE(Net->GetPollingStateIsProgress());
    EXPECT_EQ(Log.Count(QStringLiteral("SYS|End polling by User.")), 1);
    // Three answers from the cycle and the one that was out when the window closed.
    EXPECT_EQ(Net->GetDevice(1)->RxCount(), 4);
    EXPECT_TRUE(Errors.isEmpty());
}

TEST_F(BaseHARTNetworkPollingTest, RemovingThePolledEntryWhilePausedMovesThePauseToTheNextEntry)
{
    ASSERT_NO_FATAL_FAILURE(ListDevices(2));
    Net->SetPollingNoWindowModeEnabled(true);
    Net->AddItemToPollingList(0);
    Net->AddItemToPollingList(1);
    ASSERT_TRUE(Net->DevicePollingOn_ATNoWindowModeEnabled());
    Net->DevicesPollingPause();
    // The pause now stands at device 0, whose command 1 was just answered.
    ASSERT_NO_FATAL_FAILURE(Answer());
    ASSERT_TRUE(Net->GetPollingStateIsPaused());
    EXPECT_TRUE(Net->DelItemFromPollingList(0));
    // The entry the resume would have repeated is gone, so the resume goes to the first command of
    // the next entry instead.
    Net->DevicesPollingResume();
    EXPECT_EQ(Outstanding(), "1:1");
    ASSERT_NO_FATAL_FAILURE(Answer());
    // The caller's list outlives polling, without the entry taken off.
    Net->DevicesPollingStopImmediately();
    // In the no-window mode the list belongs to the caller and is kept after the end, unlike the
    // list made from windows.
    EXPECT_EQ(Net->GetPollingListCount(), 1);
    EXPECT_EQ(Net->GetPollingListItem(0)->Dev_Index(), 1);
}

TEST_F(BaseHARTNetworkPollingTest, TrendWindowsJoinPollingAndAskBeforeUnsavedDataIsLost)
{
    ASSERT_NO_FATAL_FAILURE(ListDevices(3));
    QList<THARTNetworkQuestion> asked;
    std::vector<Integer> answers;
    Net->SetAskUser([&](TObject*, const THARTNetworkQuestion& q) {
        asked << q;
        // Answers are taken from the front, one per question. With none left the question's own
        // SafeAnswer is returned, so an unplanned question does not stop the test; asked still
        // records it.
        const Integer answer = answers.empty() ? q.SafeAnswer : answers.front();
        if (!answers.empty())
            answers.erase(answers.begin());
        return answer;
    });
    for (int i = 0; i < 3; ++i)
        Net->ShowDeviceTrendAblak(Byte(i));
    EXPECT_EQ(Net->GetTrendWindowNumbers(), 3);
    EXPECT_EQ(Net->GetPollingListCount(), 3);
    EXPECT_EQ(Net->FoundPollingListItemByDevIndexID(2)->ItemType(), pit_TrendWinItem);
    ASSERT_TRUE(Net->DevicesPollingOn_ATMeasWindowMode());
    // The start collects the open windows, and devices that are already listed are not entered
    // twice.
    EXPECT_EQ(Net->GetPollingListCount(), 3);

    // An empty trend asks nothing.
    Net->CloseDeviceTrendAblak(0, true);
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(Device(0)->ClosedFree, std::vector<bool>{true});

    // Unsaved data: Cancel leaves the window, No only hides it.
    Device(1)->TrendEmpty = false;
    // Two answers for the two close calls below. Both calls ask for the window to be destroyed,
    // yet after No it is only hidden, so the data is kept.
    answers = {tca_Cancel, tca_No};
    Net->CloseDeviceTrendAblak(1, true);
    EXPECT_TRUE(Device(1)->TrendWin);
    EXPECT_TRUE(Device(1)->ClosedFree.empty());
    Net->CloseDeviceTrendAblak(1, true);
    EXPECT_EQ(Device(1)->ClosedFree, std::vector<bool>{false});
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked[0].Kind, nqk_TrendWinClose);
    EXPECT_TRUE(asked[0].Text.contains(QStringLiteral("(dev 1)")));

    // The trend window's own close question: Cancel keeps it open.
    TTrendWinCloseSettings settings = twcs_WinCloseFree;
    answers = {tca_Cancel};
    ASSERT_TRUE(static_cast<bool>(Device(1)->CloseQwery));
    // Calls the handler that the network put into the device object. settings goes in as the wish
    // to destroy the window and comes back as the decision, where twcs_None means leave it alone.
    Device(1)->CloseQwery(nullptr, settings);
    EXPECT_EQ(settings, twcs_None);

    // A device object that refuses to close keeps its device polled.
    Device(2)->RefuseTrendClose = true;
    // The trend is empty, so no question is asked and the refusal comes from the device object
    // itself. The entry may go only when the window really closed, or an open window would stop
    // getting values.
    Net->CloseDeviceTrendAblak(2, false);
    EXPECT_NE(Net->FoundPollingListItemByDevIndexID(2), nullptr);
    EXPECT_TRUE(Net->GetPollingStateIsProgress());
}

TEST_F(BaseHARTNetworkPollingTest, ClosingAllTrendWindowsWithNoToAllHidesThemAndPollingGoesOn)
{
    ASSERT_NO_FATAL_FAILURE(ListDevices(3));
    int questions = 0;
    Net->SetAskUser([&](TObject*, const THARTNetworkQuestion& q) {
        ++questions;
        EXPECT_EQ(q.Kind, nqk_TrendWinCloseAll);
        return Integer(tca_NoToAll);
    });
    OpenMeas(0);
    for (int i = 0; i < 3; ++i) {
        Net->ShowDeviceTrendAblak(Byte(i));
        // Unsaved data in all three windows would mean three questions if they were closed one by
        // one.
        Device(i)->TrendEmpty = false;
    }
    ASSERT_TRUE(Net->DevicesPollingOn_ATMeasWindowMode());
    // Asks for the windows to be destroyed; the one answer turns this into hiding for all three.
    Net->CloseAllDeviceTrendAblak(true);
    EXPECT_EQ(questions, 1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Device(i)->ClosedFree, std::vector<bool>{false}) << i;
        EXPECT_TRUE(Device(i)->TrendWin);
    }
    EXPECT_EQ(Net->GetVisibleTrendWindowNumbers(), 0);
    // Polling was not left paused: it goes on with the measuring window's device only.
    ASSERT_NO_FATAL_FAILURE(Answer());
    EXPECT_FALSE(Net->GetPollingStateIsPaused());
    QStringList sent;
    for (int i = 0; i < 6; ++i) {
        sent << Outstanding();
        ASSERT_NO_FATAL_FAILURE(Answer());
    }
    EXPECT_EQ(sent, (QStringList{"0:2", "0:3", "0:1", "0:2", "0:3", "0:1"}));
}

TEST_F(BaseHARTNetworkPollingTest, HidingTheOnlyMeasuringWindowWhileTheTrendIsHiddenStopsPolling)
{
    ASSERT_NO_FATAL_FAILURE(ListDevices(1));
    OpenMeas(0);
    Net->ShowDeviceTrendAblak(0);
    // Closing without destroying hides the window. No question is asked, since the trend is empty
    // by default.
    Net->CloseDeviceTrendAblak(0, false);
    ASSERT_TRUE(Device(0)->TrendWin);
    ASSERT_TRUE(Net->DevicesPollingOn_ATMeasWindowMode());
    // The hidden trend window still exists, but it must not keep its device polled. With the
    // measuring window gone nothing visible wants values, so polling stops after the request that
    // is out.
    Net->HideDeviceMeroAblak(0);
    ASSERT_NO_FATAL_FAILURE(Answer());
    EXPECT_FALSE(Net->GetPollingStateIsProgress());
}

TEST_F(BaseHARTNetworkPollingTest, ProgrammingWindowsAreLoggedAndReported)
{
    ASSERT_NO_FATAL_FAILURE(ListDevices(2));
    QStringList told;
    Net->OnDeviceProgWinShow = [&](TObject*, Integer node, Integer dev) {
        told << QStringLiteral("show %1/%2").arg(node).arg(dev);
    };
    Net->OnDeviceProgWinClose = [&](TObject*, Integer node, Integer dev) {
        told << QStringLiteral("close %1/%2").arg(node).arg(dev);
    };
    Net->ShowDeviceProgAblak(1);
    // There is no device 9, so this call raises no event, writes no log line and leaves the last
    // used index at 1.
    Net->ShowDeviceProgAblak(9);
    EXPECT_EQ(told, (QStringList{"show 1/1", "close 1/1"}));
    // The device is named by the hex values from ListDevices(): 26 and 0F, then 0x100 + 1 padded
    // to six digits.
    EXPECT_EQ(Log.Count(QStringLiteral("SYS|Open device prog. window... (26.0F.000101)")), 1);
    EXPECT_EQ(Log.Count(QStringLiteral("SYS|Close device prog. window... (26.0F.000101)")), 1);
    EXPECT_EQ(Net->LasDevProgWinIndex(), 1);
    // The model closes its window within the same call, so no programming window is open any more.
    EXPECT_EQ(Net->GetDevicePrgWin(), nullptr);
    // A missing device is answered with -1.
    EXPECT_EQ(Net->ShowDeviceFactoryCalWinModal(9), -1);
}
