// The modem command channel never stalls unseen: the DTR hold around a command frame is a state of the command
// (the send turns no event loop), the answer's bytes are the command's whatever its event handlers do, and every
// wait of the channel ends, with a told outcome.
//
// Time: the port's command and DTR timers wait in 10 ms steps on the fixture's clock, which moves only when every
// event is served (support/ModemPortFixture.h).
#include "support/ModemPortFixture.h"
#include "transport/SimpleCmdItems.h"

#include <QCoreApplication>

#include <chrono>

// The file's own names, apart from those of the files compiled with it.
namespace MUT847CommandChannelTestFile {

using namespace ModemPortTest;

namespace {

long long Ms(TMockSerialBackend::TTimePoint At)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(At.time_since_epoch()).count();
}

// The port on a mock of its own that answers each frame from a queue, at the write.
class MUT847CommandChannelTest : public ModemPortFixture
{
protected:
    void SetUp() override
    {
        ModemPortFixture::SetUp();
        Mock = UseOwnMock();
        Port->Open();
        Forget();
        Mock->ClearRecords();
    }

    // Runs Handler (after the fixture's own) at each change of the command state.
    void OnState(std::function<void(TCommandEngineState)> Handler)
    {
        const TCommandEngineStateChangedEvent recorded = Port->OnCommandEngineStateChanged;
        Port->OnCommandEngineStateChanged = [recorded, Handler](TObject* Sender, TCommandEngineState State) {
            recorded(Sender, State);
            Handler(State);
        };
    }

    // When DTR last dropped, on the clock.
    long long LastDTRDropMs() const
    {
        long long at = -1;
        for (const auto& change : Mock->LineChanges())
            if (change.Line == TMockSerialBackend::mlDTR && !change.Level)
                at = Ms(change.At);
        return at;
    }

    TMockSerialBackend* Mock = nullptr;
};

} // namespace

// The send hands the frame over and returns: DTR rises at once, the frame goes out at the DTR timer's tick, and
// DTR drops at the tick after, which starts the answer wait. An answer that comes while DTR still stands after the
// frame is the answer; its gap counts from the drop.
TEST_F(MUT847CommandChannelTest, TheDTRHoldIsAStateOfTheCommandAndTheSendTurnsNoEventLoop)
{
    Answers = {Hex("152035")};
    struct TSeen
    {
        TCommandEngineState State;
        TCommandDTRStep Step;
        bool DTR;
    };
    std::vector<TSeen> atWrite;
    std::vector<TSeen> atFirstByte;
    const auto answer = Mock->OnWritten;
    Mock->OnWritten = [&, answer](const QByteArray& Data) {
        atWrite.push_back({Port->CommandEngineState(), Port->CommandDTRStep(), Mock->DTR()});
        answer(Data);
    };
    OnState([&](TCommandEngineState State) {
        if (State == cmest_Rx)
            atFirstByte.push_back({State, Port->CommandDTRStep(), Mock->DTR()});
    });
    long long processedAt = -1;
    Port->OnCommandSuccessfull = [&](TObject*, Word Cmd) {
        Successes.push_back(Cmd);
        processedAt = Clock.NowMs();
    };
    bool served = false;
    QMetaObject::invokeMethod(QCoreApplication::instance(), [&served] { served = true; }, Qt::QueuedConnection);

    Port->SendReadStatusCmdToModem();
    EXPECT_FALSE(served) << "the send turned the event loop";
    EXPECT_EQ(Port->CommandEngineState(), cmest_Tx);
    EXPECT_EQ(Port->CommandDTRStep(), cmdtr_BeforeFrame);
    EXPECT_TRUE(Port->IsDeviceBusy());
    EXPECT_TRUE(Mock->DTR());
    EXPECT_TRUE(Mock->Writes().empty());

    ASSERT_TRUE(WaitRest());
    EXPECT_EQ(Successes, std::vector<Word>{1});
    EXPECT_TRUE(Errors.empty());
    ASSERT_EQ(atWrite.size(), 1u);
    EXPECT_EQ(atWrite[0].State, cmest_Tx);
    EXPECT_TRUE(atWrite[0].DTR);
    ASSERT_EQ(atFirstByte.size(), 1u);
    EXPECT_EQ(atFirstByte[0].Step, cmdtr_AfterFrame) << "the answer came while DTR stood after the frame";
    EXPECT_TRUE(atFirstByte[0].DTR);
    EXPECT_FALSE(Mock->DTR());
    EXPECT_EQ(Port->CommandDTRStep(), cmdtr_None);
    EXPECT_GE(processedAt - LastDTRDropMs(), Port->CommandGapTime()) << "the gap counts from the drop of DTR";
    EXPECT_EQ(States, (std::vector<TCommandEngineState>{cmest_Tx, cmest_Wait, cmest_Rx, cmest_Ready, cmest_Idle}));
}

// The serial port library announces no bytes while its own announcement runs: bytes that came while a handler of
// the first answer bytes turned the event loop (the modem window's wait window does) are the answer's too.
TEST_F(MUT847CommandChannelTest, BytesThatComeWhileAHandlerTurnsTheEventLoopAreTheAnswers)
{
    Mock->SetQuietWhileAnnouncing(true);
    Answers = {Hex("15")};
    bool fed = false;
    OnState([&](TCommandEngineState State) {
        if (State != cmest_Rx || std::exchange(fed, true))
            return;
        Mock->FeedLater(Hex("2035"));
        QCoreApplication::processEvents();
    });
    Port->SendReadStatusCmdToModem();
    ASSERT_TRUE(WaitRest());
    EXPECT_TRUE(fed);
    EXPECT_EQ(Successes, std::vector<Word>{1});
    EXPECT_TRUE(Errors.empty());
    EXPECT_EQ(Port->CmdRxCount(), 3);
    EXPECT_EQ(Port->InputCount(), 0);
}

// A handler of the first answer bytes that turns the event loop past the answer wait: the wait has given way to
// the gap before the handler ran, so the answer is neither lost nor taken for none.
TEST_F(MUT847CommandChannelTest, AHandlerThatTurnsTheEventLoopPastTheAnswerWaitKeepsTheAnswer)
{
    Answers = {QByteArray()};
    Port->SendReadStatusCmdToModem();
    ASSERT_TRUE(WaitFor([this] { return !Mock->Writes().empty() && !Mock->DTR(); }));
    ASSERT_EQ(Port->CommandEngineState(), cmest_Wait);
    Pass(100);
    OnState([&](TCommandEngineState State) {
        if (State == cmest_Rx)
            Pass(2 * Port->CommandTimeoutTime());
    });
    Mock->Feed(Hex("152035"));
    ASSERT_TRUE(WaitRest());
    EXPECT_EQ(Successes, std::vector<Word>{1});
    EXPECT_TRUE(Errors.empty());
    EXPECT_EQ(CountLog("RETRY"), 0);
}

// A frame the port refuses is told once; the command ends at rest with DTR down. A port closed under the DTR hold
// takes none of the frame.
TEST_F(MUT847CommandChannelTest, AFrameThePortTakesNoneOfEndsOnceAtRest)
{
    Mock->SetWriteFailure(true);
    Port->SendReadStatusCmdToModem();
    ASSERT_TRUE(WaitRest());
    ASSERT_EQ(Errors.size(), 1u) << Errors[0] << " " << Errors.back();
    EXPECT_TRUE(Mock->Writes().empty());
    EXPECT_FALSE(Mock->DTR());
    EXPECT_EQ(States.back(), cmest_Idle);
    EXPECT_EQ(std::count(States.begin(), States.end(), cmest_Wait), 0) << "no answer is awaited for it";

    Mock->SetWriteFailure(false);
    Forget();
    Port->SendReadStatusCmdToModem();
    ASSERT_EQ(Port->CommandDTRStep(), cmdtr_BeforeFrame);
    Port->Close();
    ASSERT_TRUE(WaitRest());
    EXPECT_EQ(Errors, std::vector<TCommandSendError>{csErr_SendDataNotSuccessfull});
    EXPECT_TRUE(HasLog("Err", "Failed to send bytes of data! Send byte: 0/2"));
    EXPECT_EQ(Port->CommandEngineState(), cmest_Idle);
}

// A line that never falls silent: once the answer buffer is full, further bytes no longer extend the gap, and the
// command ends with its outcome told.
TEST_F(MUT847CommandChannelTest, ALineThatNeverFallsSilentCannotHoldTheCommandOpen)
{
    Answers = {QByteArray()};
    Port->SendReadStatusCmdToModem();
    ASSERT_TRUE(WaitFor([this] { return !Mock->Writes().empty() && !Mock->DTR(); }));
    const long long first = Clock.NowMs();
    for (int i = 0; i < 400 && Port->IsDeviceBusy(); ++i) {
        Mock->Feed(QByteArray(1, '\x55'));
        Pass(100);
    }
    EXPECT_FALSE(Port->IsDeviceBusy()) << Port->DescribeCommandState().toStdString();
    EXPECT_LE(Clock.NowMs() - first, CommandBufferSize * 100 + Port->CommandGapTime() + 200);
    EXPECT_EQ(Errors, std::vector<TCommandSendError>{csErr_CommandChecksumError});
    EXPECT_EQ(Port->CmdRxCount(), CommandBufferSize);
}

// A queue whose closing step starts no command while a later closing step is still to run: the port does not stay
// busy with nothing under way. The later closing step runs, and the end event tells the outcome.
TEST_F(MUT847CommandChannelTest, AClosingStepThatSendsNothingLeavesNoQueueHanging)
{
    Port->SetCommandMaxRetryCount(0);
    Port->ClearCommandList();
    TSimpleCmdItems* list = Port->CommandList();
    list->AddNewCmdItem(TMUT847CommandEngine::cmdReadStatus,
                        [this] { return Port->CommandEngine()->SendCMDGetStatus(); });
    bool closingRan = false;
    bool lastRan = false;
    list->AddNewEndItem(
        0, {}, [] { return Integer(0); },
        [&closingRan] {
            closingRan = true;
            return false;
        });
    list->AddNewEndItem(0, [&lastRan] {
        lastRan = true;
        return Integer(0);
    });
    // The modem stays silent.
    ASSERT_TRUE(Port->StartCommandList());
    ASSERT_TRUE(WaitFor([this] { return !Port->IsDeviceBusy(); })) << Port->DescribeCommandState().toStdString();
    EXPECT_TRUE(closingRan);
    EXPECT_TRUE(lastRan);
    EXPECT_EQ(Ends, std::vector<bool>{false});
    EXPECT_EQ(Port->CommandEngineState(), cmest_Idle);
    EXPECT_FALSE(Port->CommandModeActive());
}

} // namespace MUT847CommandChannelTestFile
