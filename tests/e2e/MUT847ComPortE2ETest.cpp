// The modem port over a pseudo-terminal against the simulated modem, with the real serial backend and the
// real timers.
#include "transport/MUT847TComPort.h"

#include "sim/MUT847Modem.h"
#include "sim/PtyHost.h"
#include "support/ModemPortFixture.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QTest>

#include <functional>
#include <vector>

namespace {

QByteArray Hex(const char* Text)
{
    return QByteArray::fromHex(Text);
}

// Each test drives one modem port whose events are recorded in the fixture: the handlers fill the
// vectors while the test waits, and the expectations compare them afterwards. Codes are kept in
// order of arrival, so a missing, repeated or misplaced event fails the comparison.
class MUT847ComPortE2ETest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Host.SetModel(&Modem);
        Host.Start();
        Port = Create<TMUT847ComPort>(nullptr);
        // The path is asked for after Start, once the host is running.
        Port->SetPort(Host.PortPath());
        // HART's own line: the pseudo-terminal cannot carry the parity, which the backend tolerates there.
        ModemPortTest::SetHartLine(Port);

        Port->OnLogMsg = Log.Handler();
        Port->OnCommandEngineError = [this](TObject*, TCommandSendError e) { Errors.push_back(e); };
        Port->OnCommandSuccessfull = [this](TObject*, Word cmd) { Successes.push_back(cmd); };
        // The state is recorded before OnState runs, so a test's hook can act inside the very
        // transition, which a wait from outside might miss. An empty OnState is skipped.
        Port->OnCommandEngineStateChanged = [this](TObject*, TCommandEngineState s) {
            States.push_back(s);
            if (OnState)
                OnState(s);
        };
        // The bytes are read in either mode; the flag only notes that the event came while a
        // command was active. HartBytes therefore collects everything the port hands on to its
        // user.
        Port->OnRxChar = [this](TObject*, Integer count) {
            if (Port->CommandModeActive())
                RxCharInCommandMode = true;
            HartBytes += Port->ReadBytes(count);
        };
    }

    void TearDown() override
    {
        Log.PrintIf(HasFailure());
        // The port goes first, while the host at the other end is still running.
        Free(Port);
        Host.Stop();
    }

    // Both conditions are needed: the engine's state and the command mode are separate, and HART
    // operation is back only when both have ended. A test calls this right after a send, so it
    // relies on the send having left the idle condition before it returned.
    bool WaitIdle()
    {
        return WaitUntil(
            [this] { return Port->CommandEngineState() == cmest_Idle && !Port->CommandModeActive(); });
    }
    // This looks at the current state, not at the recorded ones, so it suits a state that lasts,
    // such as cmest_Wait with a delayed or silent modem.
    bool WaitState(TCommandEngineState State)
    {
        return WaitUntil([&] { return Port->CommandEngineState() == State; });
    }
    int CountLog(const QString& ClassName) const { return Log.Count(ClassName); }
    QStringList Rows(const QString& ClassName) const { return Log.Rows(ClassName); }
    // Called after Open or between steps, so that the next expectations see only what follows.
    // HartBytes, RxCharInCommandMode and OnState are left as they are.
    void Forget()
    {
        Log.Clear();
        Errors.clear();
        Successes.clear();
        States.clear();
        Host.ClearReceived();
    }

    TSimMUT847Modem Modem;
    TPtyHost Host;
    TMUT847ComPort* Port = nullptr;
    TPortLog Log;
    std::vector<TCommandSendError> Errors;
    std::vector<Word> Successes;
    std::vector<TCommandEngineState> States;
    QByteArray HartBytes;
    std::function<void(TCommandEngineState)> OnState;
    // Once set it stays set for the rest of the test.
    bool RxCharInCommandMode = false;
};

} // namespace

TEST_F(MUT847ComPortE2ETest, ReadsAndChangesTheModemsSettings)
{
    Host.WithModelLocked([&] {
        Modem.SetConfig(0x15);
        Modem.SetModuleName(QStringLiteral("old"));
    });
    Port->Open();
    ASSERT_TRUE(Port->Connected());

    Port->SendReadStatusCmdToModem();
    ASSERT_TRUE(WaitIdle());
    Port->SendReadFwVersionCmdToModem();
    ASSERT_TRUE(WaitIdle());
    // Each command reports its own code on success: 1 for the status, 2 for the firmware version.
    EXPECT_EQ(Successes, (std::vector<Word>{1, 2}));
    EXPECT_TRUE(Errors.empty());
    // The test sets no firmware version, so this is the one the simulated modem starts with.
    EXPECT_EQ(Port->FWVersionInStr(), "7.3");
    EXPECT_TRUE(Port->IsBluetoothModulPresent());
    EXPECT_TRUE(Port->IsBLEModulNewCmdType());
    const TMUT847CmdEConfigSettings* config = Port->AdditionalConfigSettings();
    EXPECT_EQ(config->OperatingMode(), muqMMode_HART);
    EXPECT_EQ(config->LPRSSettings(), muqLPRSMode_LoopPowerOnRSOn);
    EXPECT_EQ(config->BluetoothModuleMode(), muqBTMode_On);

    // Module name: set, then read back.
    Forget();
    Port->SendBTModulSetAdditionalNameCmdToModem(QStringLiteral("PN-4711*SN0042*Tank-3"));
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Host.Received(), QByteArray("AT+N=PN-4711*SN0042*Tank-3\n"));
    Host.WithModelLocked([&] { EXPECT_EQ(Modem.ModuleName(), "PN-4711*SN0042*Tank-3"); });
    // The port's own copy is emptied first; otherwise the comparison below could pass on a name
    // left from the set command without anything having been read back.
    Port->SetBluetoothModuleAdditionalName(QString());
    Port->SendBTModulGetAdditionalNameCmdToModem();
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Successes, (std::vector<Word>{9, 13}));
    EXPECT_EQ(Port->BluetoothModuleAdditionalName(), "PN-4711*SN0042*Tank-3");
    // The name holds three parts divided by asterisks, and BLENameStr gives the last of them.
    EXPECT_EQ(Port->BTModulAdditionalConfigSettings()->BLENameStr(), "Tank-3");

    // RS only on: the whole configuration goes out and the modem takes it.
    Forget();
    Port->SendRSOnCmdToModem();
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Successes, std::vector<Word>{255});
    // From 0x15 to 0x0D only the bits 0x10 and 0x08 change places; 0x04 and 0x01 stay, so the
    // other settings survive the switch.
    Host.WithModelLocked([&] { EXPECT_EQ(Modem.Config(), 0x0D); });
    EXPECT_EQ(Port->AdditionalConfigSettings()->LPRSSettings(), muqLPRSMode_RSOnlyOn);
}

TEST_F(MUT847ComPortE2ETest, FourSendsOnSilence)
{
    Host.WithModelLocked([&] { Modem.SetSilent(true); });
    Port->Open();
    Forget();
    Port->SendReadStatusCmdToModem();
    ASSERT_TRUE(WaitIdle());
    // One first send and three retries make four equal requests. The log tells them apart, with
    // one STX row and three RETRY rows, and the error comes once, after the last.
    EXPECT_EQ(Host.Received(), Hex("0404") + Hex("0404") + Hex("0404") + Hex("0404"));
    EXPECT_EQ(CountLog("STX"), 1);
    EXPECT_EQ(CountLog("RETRY"), 3);
    EXPECT_EQ(Rows("Err"), QStringList{"No answer!"});
    EXPECT_EQ(Errors, std::vector<TCommandSendError>{csErr_NoAnswerTimeOut});
    // Guards the index below: with fewer than two states the unsigned subtraction would wrap
    // round.
    ASSERT_GE(States.size(), 2u);
    EXPECT_EQ(States[States.size() - 2], cmest_Failed);
    EXPECT_EQ(States.back(), cmest_Idle);
    EXPECT_TRUE(Successes.empty());
}

TEST_F(MUT847ComPortE2ETest, BusyRefusalWhileTheAnswerIsAwaited)
{
    // The delay keeps the engine in cmest_Wait long enough for a second send to meet it there.
    Host.SetReplyDelayMs(150);
    Port->Open();
    Forget();
    Port->SendReadStatusCmdToModem();
    ASSERT_TRUE(WaitState(cmest_Wait));
    Port->SendReadStatusCmdToModem();
    // Checked without waiting, since the refusal is given inside the send call itself. The refused
    // command is not queued either: below, one success and one request remain.
    EXPECT_EQ(Errors, std::vector<TCommandSendError>{csErr_DeviceBusy});
    EXPECT_EQ(Rows("Err"), QStringList{"Device is busy!"});
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Successes, std::vector<Word>{1});
    EXPECT_EQ(Host.Received(), Hex("0404"));
}

TEST_F(MUT847ComPortE2ETest, AnswerInChunksIsProcessedOnce)
{
    Host.WithModelLocked([&] { Modem.SetConfig(0x15); });
    Host.SetChunks(1, 60);
    Port->Open();
    Forget();
    Port->SendReadStatusCmdToModem();
    ASSERT_TRUE(WaitIdle());
    // A single ACK row with all three bytes shows that the pieces were gathered into one answer
    // before it was processed.
    EXPECT_EQ(Rows("ACK"), QStringList{"15 00 15"});
    EXPECT_EQ(Successes, std::vector<Word>{1});
    EXPECT_TRUE(Errors.empty());
}

TEST_F(MUT847ComPortE2ETest, OpensAndClosesOnDemand)
{
    int opens = 0;
    int closes = 0;
    Port->OnAfterOpen = [&](TObject*) { ++opens; };
    Port->OnAfterClose = [&](TObject*) { ++closes; };
    Port->SetCommandSendSettings({CmdSendSet_OpenPortAutoIfNotOpen, CmdSendSet_ClosePortAutoAfterSendFinish});
    ASSERT_FALSE(Port->Connected());
    Port->SendReadFwVersionCmdToModem();
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Successes, std::vector<Word>{2});
    EXPECT_FALSE(Port->Connected());
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(closes, 1);

    // Opened by the caller: it stays open.
    Port->Open();
    // The settings for automatic opening and closing still hold, but the command did not open the
    // port itself, so it does not close it and the count stays at 1.
    Port->SendReadFwVersionCmdToModem();
    ASSERT_TRUE(WaitIdle());
    EXPECT_TRUE(Port->Connected());
    EXPECT_EQ(closes, 1);
}

TEST_F(MUT847ComPortE2ETest, ExceptionPaths)
{
    // Opening for a command fails.
    auto missing = CreateOwned<TMUT847ComPort>(nullptr);
    std::vector<TCommandSendError> errors;
    QStringList errRows;
    missing->OnCommandEngineError = [&](TObject*, TCommandSendError e) { errors.push_back(e); };
    missing->OnLogMsg = [&](TObject*, const QString& c, const QString& m, int) {
        if (c == "Err")
            errRows << m;
    };
    missing->SetPort(QStringLiteral("/nonexistent/ttyMUT847"));
    missing->SetCommandSendSettings({CmdSendSet_OpenPortAutoIfNotOpen});
    missing->SendReadStatusCmdToModem();
    // One send reports two errors, first the failed opening and then the port that is still not
    // open. Nothing is awaited, because both arrive before the call returns, and the later one
    // stays as the last error.
    EXPECT_EQ(errors, (std::vector<TCommandSendError>{csErr_ImTryOpenPortButErrorAtOpen, csErr_DevicePortNotOpen}));
    ASSERT_EQ(errRows.size(), 2);
    // Only the start is compared, as the error code that follows comes from the system.
    EXPECT_TRUE(errRows[0].startsWith("Exception Error: ComportMsg: Could not open the port, Error code: "))
        << errRows[0].toStdString();
    EXPECT_EQ(errRows[1], "No Port for send - Not open!");
    EXPECT_EQ(missing->CommandEngineState(), cmest_Idle);
    EXPECT_EQ(missing->LastCommandSendError(), csErr_DevicePortNotOpen);

    // The modem goes away while its answer is awaited.
    Host.WithModelLocked([&] { Modem.SetSilent(true); });
    Port->Open();
    Forget();
    Port->SendReadStatusCmdToModem();
    ASSERT_TRUE(WaitState(cmest_Wait));
    Host.Vanish();
    ASSERT_TRUE(WaitIdle());
    EXPECT_FALSE(Port->Connected());
    ASSERT_FALSE(Errors.empty());
    // Only the first error is fixed here; others may follow it.
    EXPECT_EQ(Errors.front(), csErr_UnknownError);
    ASSERT_FALSE(Rows("Err").isEmpty());
    EXPECT_TRUE(Rows("Err").front().startsWith("Exception Error: ComportMsg: ")) << Rows("Err").front().toStdString();
}

TEST_F(MUT847ComPortE2ETest, NoByteReachesTheTransportDuringCommandMode)
{
    Host.WithModelLocked([&] { Modem.SetConfig(0x15); });
    Port->Open();
    Forget();
    // Unasked bytes right behind the answer belong to the command's answer time, not to the transport.
    OnState = [this](TCommandEngineState s) {
        if (s == cmest_Rx)
            Host.Inject(Hex("0102"));
    };
    Port->SendReadStatusCmdToModem();
    ASSERT_TRUE(WaitIdle());
    OnState = nullptr;
    // The three answer bytes and the two injected ones stand in one row, and the command still
    // succeeds.
    EXPECT_EQ(Rows("ACK"), QStringList{"15 00 15 01 02"});
    // The flag catches an event during the command, and the empty HartBytes also catches bytes
    // handed over after it.
    EXPECT_FALSE(RxCharInCommandMode);
    EXPECT_TRUE(HartBytes.isEmpty());
    EXPECT_EQ(Successes, std::vector<Word>{1});

    // Back in HART operation the next answer reaches the transport.
    const QByteArray hartAnswer = Hex("ffffff0680000e0000");
    Host.Inject(hartAnswer);
    ASSERT_TRUE(WaitUntil([&] { return HartBytes.size() >= hartAnswer.size(); }));
    EXPECT_EQ(HartBytes, hartAnswer);
}
