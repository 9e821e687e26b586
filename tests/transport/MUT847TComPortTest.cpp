// The modem port on a mock serial backend: the line control around command frames, the serial settings
// across command mode, the answer handling and the DTR blinking.
//
// Time: the port's command and DTR timers are thread timers that wait in 10 ms steps on the fixture's clock,
// and the mock stamps its records with that clock, so durations measured between mock records are the
// timers' own counts, not wall time.
#include "support/ModemPortFixture.h"

#include <chrono>

// The file's own names, apart from those of the files compiled with it.
namespace MUT847TComPortTestFile {

using namespace std::chrono_literals;
using namespace ModemPortTest;

namespace {

long long Ms(TMockSerialBackend::TTimePoint At)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(At.time_since_epoch()).count();
}

// The port on a mock of its own that answers from a queue.
class MUT847ComPortTest : public ModemPortFixture
{
protected:
    void SetUp() override
    {
        ModemPortFixture::SetUp();
        Mock = UseOwnMock();
    }

    void Forget()
    {
        ModemPortFixture::Forget();
        Mock->ClearRecords();
    }

    TMockSerialBackend* Mock = nullptr;
};

} // namespace

TEST_F(MUT847ComPortTest, DTRStandsAroundEveryCommandFrameAndRepeat)
{
    Port->Open();
    EXPECT_FALSE(Mock->DTR());
    Port->SetCommandMaxRetryCount(1);
    Forget();

    Port->SendReadStatusCmdToModem();
    ASSERT_TRUE(WaitIdle());
    ASSERT_EQ(Mock->Writes().size(), 2u);
    EXPECT_EQ(Errors, std::vector<TCommandSendError>{csErr_NoAnswerTimeOut});

    std::vector<TMockSerialBackend::TLineChange> dtr;
    for (const auto& change : Mock->LineChanges())
        if (change.Line == TMockSerialBackend::mlDTR)
            dtr.push_back(change);
    ASSERT_EQ(dtr.size(), 4u);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const auto& write = Mock->Writes()[i];
        EXPECT_EQ(write.Data, Hex("0404"));
        EXPECT_TRUE(write.Keyed) << "the command set toggles RTS";
        EXPECT_TRUE(dtr[2 * i].Level);
        EXPECT_FALSE(dtr[2 * i + 1].Level);
        const long long before = Ms(write.At) - Ms(dtr[2 * i].At);
        const long long after = Ms(dtr[2 * i + 1].At) - Ms(write.At);
        EXPECT_GE(before, 15);
        EXPECT_LE(before, 100);
        EXPECT_GE(after, 15);
        EXPECT_LE(after, 100);
    }
    EXPECT_EQ(CountLog("STX"), 1);
    EXPECT_EQ(CountLog("RETRY"), 1);
    EXPECT_TRUE(HasLog("Err", "No answer!"));
    EXPECT_EQ(Port->LastCommandSendError(), csErr_NoAnswerTimeOut);
}

TEST_F(MUT847ComPortTest, CommandRunsWithTheCommandSetAndTheUserSetComesBack)
{
    Port->Open();
    EXPECT_EQ(Mock->OpenSettings().ToString(), "1200 8O1 rts-toggle");
    Forget();
    Answers = {Hex("152035")};

    Port->SendReadStatusCmdToModem();
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Successes, std::vector<Word>{1});
    EXPECT_TRUE(Errors.empty());
    ASSERT_GE(Mock->AppliedSettings().size(), 2u);
    EXPECT_EQ(Mock->AppliedSettings().front().ToString(), "38400 8N1 rts-toggle");
    EXPECT_EQ(Mock->AppliedSettings().back().ToString(), "1200 8O1 rts-toggle");
    EXPECT_EQ(Mock->Settings().ToString(), "1200 8O1 rts-toggle");
    // The user set did not take the command settings while they were applied.
    EXPECT_EQ(Port->UserComPortSettings()->BaudRate(), br1200);
    EXPECT_EQ(Port->UserComPortSettings()->Port(), "ttyUSB0");
    EXPECT_EQ(Port->Port(), "ttyUSB0");
    EXPECT_EQ(States, (std::vector<TCommandEngineState>{cmest_Tx, cmest_Wait, cmest_Rx, cmest_Ready, cmest_Idle}));

    const TMUT847CmdEConfigSettings* config = Port->AdditionalConfigSettings();
    EXPECT_EQ(config->LPRSSettings(), muqLPRSMode_LoopPowerOnRSOn);
    EXPECT_EQ(config->BluetoothModuleMode(), muqBTMode_On);

    // Outside command mode a change of the port's line reaches the user set, and a change of the user set
    // reaches the port.
    Port->SetBaudRate(br2400);
    EXPECT_EQ(Port->UserComPortSettings()->BaudRate(), br2400);
    Port->UserComPortSettings()->SetBaudRate(br4800);
    EXPECT_EQ(Port->BaudRate(), br4800);
    EXPECT_EQ(Mock->Settings().BaudRate, 4800);
}

// The port moved to another name while a command runs on it (the network's settings take another port while the
// modem settings window's read still runs): the new name stays the port's after the command, answered or not, in
// the user set and in the command set, and the next command goes out on it. The command's end used to put the
// user set back with the old name, which moved the port back there.
TEST_F(MUT847ComPortTest, APortMovedWhileACommandRunsStaysMoved)
{
    enum TMoment { DTRHold, AnswerWait, AnswerComing };
    const struct
    {
        const char* Name;
        TMoment Moment;
        std::deque<QByteArray> Answers; // to the frames written, in order
        QByteArray AfterTheMove;        // the rest of an answer, on the new port
        bool Answered;
    } cases[] = {
        {"in the DTR hold, answered", DTRHold, {Hex("152035")}, {}, true},
        {"in the DTR hold, silent", DTRHold, {}, {}, false},
        {"in the answer wait, answered at the repeat", AnswerWait, {QByteArray(), Hex("152035")}, {}, true},
        {"in the answer wait, silent", AnswerWait, {}, {}, false},
        {"while the answer comes in, answered", AnswerComing, {Hex("15")}, Hex("2035"), true},
        {"while the answer comes in, cut off", AnswerComing, {Hex("15")}, {}, false},
    };
    const QString from = QStringLiteral("ttyUSB0");
    const std::string to = "ttyUSB1";
    Port->SetCommandMaxRetryCount(1);
    std::vector<std::string> writtenOn;
    const auto answer = Mock->OnWritten;
    Mock->OnWritten = [&, answer](const QByteArray& Data) {
        writtenOn.push_back(Mock->Path().toStdString());
        answer(Data);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Port->SetPort(from);
        Port->Open();
        ASSERT_TRUE(Port->Connected());
        Forget();
        Answers = c.Answers;
        Port->SendReadStatusCmdToModem();
        switch (c.Moment) {
        case DTRHold: ASSERT_EQ(Port->CommandDTRStep(), cmdtr_BeforeFrame); break;
        case AnswerWait: ASSERT_TRUE(WaitFor([&] { return Port->CommandEngineState() == cmest_Wait; })); break;
        case AnswerComing: ASSERT_TRUE(WaitFor([&] { return Port->CommandEngineState() == cmest_Rx; })); break;
        }
        ASSERT_TRUE(Port->CommandModeActive());
        Port->SetPort(QString::fromStdString(to));
        if (!c.AfterTheMove.isEmpty())
            Mock->Feed(c.AfterTheMove);
        ASSERT_TRUE(WaitRest());
        EXPECT_EQ(Successes.empty(), !c.Answered) << "successes " << Successes.size() << ", errors " << Errors.size();
        EXPECT_EQ(Errors.empty(), c.Answered);
        EXPECT_EQ(Port->Port().toStdString(), to);
        EXPECT_EQ(Mock->Path().toStdString(), "/dev/" + to);
        EXPECT_TRUE(Port->Connected());
        EXPECT_EQ(Port->UserComPortSettings()->Port().toStdString(), to);
        EXPECT_EQ(Port->CommandEngineComPortSettings()->Port().toStdString(), to);
        EXPECT_EQ(Mock->Settings().ToString(), "1200 8O1 rts-toggle") << "the user set's line is back";

        writtenOn.clear();
        Answers = {Hex("152035")};
        Port->SendReadStatusCmdToModem();
        ASSERT_TRUE(WaitRest());
        EXPECT_EQ(writtenOn, std::vector<std::string>{"/dev/" + to}) << "the next command goes out on the new port";
        EXPECT_EQ(Port->Port().toStdString(), to);
        Port->Close();
    }
}

TEST_F(MUT847ComPortTest, AnswerOutcomes)
{
    struct TCase
    {
        const char* Name;
        int Cmd;
        const char* Answer;
        std::vector<Word> Successes;
        std::vector<TCommandSendError> Errors;
    };
    const TCase cases[] = {
        {"status", 1, "152035", {1}, {}},
        {"firmware", 2, "4780c7", {2}, {}},
        {"trailing byte", 1, "15203500", {1}, {}},
        {"error bits", 1, "152237", {}, {csErr_DevAnsweredErrorSeeErrorCode}},
        {"checksum", 1, "152036", {}, {csErr_CommandChecksumError}},
        {"too short", 1, "0000", {}, {csErr_CommandSlaveError}},
        {"module refuses", 13, "4552", {}, {csErr_DevAnsweredErrorSeeErrorCode}},
    };
    Port->Open();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Forget();
        Answers = {Hex(c.Answer)};
        Port->SendCmd(Byte(c.Cmd), -1);
        ASSERT_TRUE(WaitIdle());
        EXPECT_EQ(Successes, c.Successes);
        EXPECT_EQ(Errors, c.Errors);
        EXPECT_EQ(Port->LastCommandSendError(), c.Errors.empty() ? csErr_NoErrorCmdSuccessfull : c.Errors.back());
        EXPECT_TRUE(HartBytes.isEmpty());
    }
    EXPECT_EQ(Port->FWVersionInStr(), "7.1");
    // The answer row: upper-case pairs, single blanks, none after the last.
    Forget();
    Answers = {Hex("4780c7")};
    Port->SendReadFwVersionCmdToModem();
    ASSERT_TRUE(WaitIdle());
    EXPECT_TRUE(HasLog("ACK", "47 80 C7"));
    EXPECT_TRUE(HasLog("STX", "07 07"));
}

TEST_F(MUT847ComPortTest, AnswerTimeOutFollowsTheCommand)
{
    struct TCase
    {
        int Cmd;
        long long TimeOut;
    };
    Port->Open();
    Port->SetCommandMaxRetryCount(0);
    for (const TCase& c : {TCase{2, 220}, TCase{11, 1000}, TCase{9, 2500}}) {
        SCOPED_TRACE(c.Cmd);
        Forget();
        Port->SendCmd(Byte(c.Cmd), -1);
        ASSERT_TRUE(WaitIdle());
        ASSERT_EQ(Mock->Writes().size(), 1u);
        ASSERT_EQ(Errors, std::vector<TCommandSendError>{csErr_NoAnswerTimeOut});
        const long long waited = ErrorAtMs.back() - Ms(Mock->Writes().back().At);
        EXPECT_GE(waited, c.TimeOut);
        EXPECT_LE(waited, c.TimeOut + 100);
    }
}

TEST_F(MUT847ComPortTest, BusyRefusalKeepsTheRunningCommandAndItsAnswer)
{
    Port->Open();
    Forget();
    // The first write of the firmware read goes unanswered; its repeat is answered.
    Answers = {QByteArray(), Hex("4780c7")};
    Port->SendReadFwVersionCmdToModem();
    ASSERT_TRUE(WaitFor([this] { return Port->CommandEngineState() == cmest_Wait; }));

    Port->SendReadStatusCmdToModem();
    EXPECT_EQ(Errors, std::vector<TCommandSendError>{csErr_DeviceBusy});
    EXPECT_TRUE(HasLog("Err", "Device is busy!"));
    // A frame the engine builds behind the port's back is refused too, and does not change what the running
    // command's answer is checked as.
    EXPECT_TRUE(Port->CommandEngine()->SendCMDGetBTModuleName());
    const qsizetype rows = Log.Lines().size();
    Port->SendCmd(1, -1);
    EXPECT_EQ(Log.Lines().size(), rows) << "the busy check of SendCmd writes no row";
    EXPECT_EQ(Errors, (std::vector<TCommandSendError>{csErr_DeviceBusy, csErr_DeviceBusy, csErr_DeviceBusy}));

    ASSERT_TRUE(WaitIdle());
    ASSERT_EQ(Mock->Writes().size(), 2u);
    EXPECT_EQ(Mock->Writes()[0].Data, Hex("0707"));
    EXPECT_EQ(Mock->Writes()[1].Data, Hex("0707"));
    EXPECT_EQ(Successes, std::vector<Word>{2});
    EXPECT_EQ(Port->FWVersionInStr(), "7.1");
}

TEST_F(MUT847ComPortTest, AnswerBufferIsBoundedAndNothingLeaksToTheTransport)
{
    Port->Open();
    Forget();
    Answers = {QByteArray(300, '\x55')};
    Port->SendReadStatusCmdToModem();
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Port->CmdRxCount(), 128);
    EXPECT_EQ(Port->InputCount(), 0);
    EXPECT_TRUE(HartBytes.isEmpty());

    // Chunks that together pass the buffer: the first 128 bytes are kept.
    Forget();
    QByteArray first(100, '\x11');
    QByteArray second(100, '\x22');
    Mock->OnWritten = [&](const QByteArray&) {
        Mock->FeedLater(first);
        Mock->FeedLater(second);
    };
    Port->SendReadStatusCmdToModem();
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Port->CmdRxCount(), 128);
    EXPECT_EQ(Port->CmdRxBuffer()[99], 0x11);
    EXPECT_EQ(Port->CmdRxBuffer()[127], 0x22);
    EXPECT_TRUE(HartBytes.isEmpty());

    // Back in HART operation the next bytes reach the transport.
    Mock->Feed(Hex("ff0680"));
    EXPECT_EQ(HartBytes, Hex("ff0680"));
}

TEST_F(MUT847ComPortTest, OpensAndClosesOnDemand)
{
    Port->SetCommandSendSettings({CmdSendSet_OpenPortAutoIfNotOpen, CmdSendSet_ClosePortAutoAfterSendFinish});
    Answers = {Hex("152035")};
    Port->SendReadStatusCmdToModem();
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Successes, std::vector<Word>{1});
    EXPECT_EQ(Mock->OpenSettings().ToString(), "38400 8N1 rts-toggle");
    EXPECT_FALSE(Port->Connected());
    EXPECT_EQ(Mock->CloseCount(), 1);
    // The user set went back onto the port before it closed.
    ASSERT_FALSE(Mock->AppliedSettings().empty());
    EXPECT_EQ(Mock->AppliedSettings().back().ToString(), "1200 8O1 rts-toggle");

    // A port that was open before stays open.
    Port->Open();
    Answers = {Hex("152035")};
    Port->SendReadStatusCmdToModem();
    ASSERT_TRUE(WaitIdle());
    EXPECT_TRUE(Port->Connected());
    EXPECT_EQ(Mock->CloseCount(), 1);

    // Without permission to open, a closed port is reported.
    Port->Close();
    Port->SetCommandSendSettings({});
    Forget();
    Port->SendReadStatusCmdToModem();
    EXPECT_EQ(Errors, std::vector<TCommandSendError>{csErr_DevicePortNotOpen});
    EXPECT_TRUE(HasLog("Err", "No Port for send - Not open!"));
    EXPECT_EQ(Port->CommandEngineState(), cmest_Idle);
    EXPECT_FALSE(Port->CommandModeActive());
}

TEST_F(MUT847ComPortTest, OpenFailureOfACommandReportsTheExceptionAndTheClosedPort)
{
    Port->SetCommandSendSettings({CmdSendSet_OpenPortAutoIfNotOpen});
    Mock->SetOpenFailure(true);
    int callerExceptions = 0;
    Port->OnException = [&](TObject*, TComExceptionKind, const QString&, Int64, const QString&) { ++callerExceptions; };

    Port->SendReadStatusCmdToModem();
    EXPECT_EQ(Errors, (std::vector<TCommandSendError>{csErr_ImTryOpenPortButErrorAtOpen, csErr_DevicePortNotOpen}));
    EXPECT_EQ(Rows("Err"), QStringList({"Exception Error: ComportMsg: Could not open the port, Error code: 2, Message: "
                                    "No such file or directory",
                                    "No Port for send - Not open!"}));
    EXPECT_EQ(Port->CommandEngineState(), cmest_Idle);
    EXPECT_FALSE(Port->CommandModeActive());
    EXPECT_EQ(Port->LastCommandSendError(), csErr_DevicePortNotOpen);
    EXPECT_EQ(callerExceptions, 0) << "a failure in command mode stays with the port";

    // Outside command mode the caller hears of port failures.
    Port->Open();
    EXPECT_EQ(callerExceptions, 1);
}

TEST_F(MUT847ComPortTest, DTRBlinking)
{
    Port->Open();
    Forget();
    Port->FlashingDTR(3, 10);
    EXPECT_TRUE(Port->FlashingDTREnabled());
    ASSERT_TRUE(WaitFor([this] { return !Port->FlashingDTREnabled(); }));
    EXPECT_EQ(Mock->LineLevels(TMockSerialBackend::mlDTR),
              (std::vector<bool>{false, true, false, true, false, true, false}));

    // At the end DTR stands as DTRChangeDisabled says.
    Forget();
    Port->SetDTRChangeDisabled(true);
    Port->FlashingDTR(1, 10);
    ASSERT_TRUE(WaitFor([this] { return !Port->FlashingDTREnabled(); }));
    EXPECT_EQ(Mock->LineLevels(TMockSerialBackend::mlDTR), (std::vector<bool>{false, true, true}));
    Port->SetDTRChangeDisabled(false);

    // A command stops endless blinking.
    Forget();
    Port->FlashingDTROn(10);
    ASSERT_TRUE(WaitFor([this] { return Mock->LineLevels(TMockSerialBackend::mlDTR).size() >= 3; }));
    Answers = {Hex("152035")};
    Port->SendReadStatusCmdToModem();
    EXPECT_FALSE(Port->FlashingDTREnabled());
    ASSERT_TRUE(WaitIdle());
    const size_t changes = Mock->LineLevels(TMockSerialBackend::mlDTR).size();
    Pass(5000);
    EXPECT_EQ(Mock->LineLevels(TMockSerialBackend::mlDTR).size(), changes);
    EXPECT_FALSE(Mock->DTR());
}

TEST_F(MUT847ComPortTest, DTRBlinkingOnAnotherPortNameAndOnAClosedPort)
{
    Port->Open();
    Port->FlashingDTROn(QStringLiteral("ttyUSB7"), 10);
    EXPECT_EQ(Port->Port(), "ttyUSB7");
    EXPECT_EQ(Mock->Path(), "/dev/ttyUSB7");
    EXPECT_TRUE(Port->FlashingDTREnabled());
    Pass(300);
    Port->FlashingDTROff();
    EXPECT_FALSE(Port->FlashingDTREnabled());
    EXPECT_EQ(Port->Port(), "ttyUSB0");
    EXPECT_EQ(Mock->Path(), "/dev/ttyUSB0");
    EXPECT_TRUE(Port->Connected());

    // A closed port opens for blinking when allowed, and closes again afterwards.
    Port->Close();
    Port->SetCommandSendSettings({CmdSendSet_OpenPortAutoIfNotOpen});
    Port->FlashingDTR(1, 10);
    EXPECT_TRUE(Port->Connected());
    ASSERT_TRUE(WaitFor([this] { return !Port->FlashingDTREnabled(); }));
    EXPECT_FALSE(Port->Connected());
}

// A port turned to another modem forgets what the previous one told it; its channel mode stays, and a Bluetooth
// LE sub-type still marks a Bluetooth LE module.
TEST_F(MUT847ComPortTest, ForgettingTheModemDropsItsFirmwareButKeepsTheChannel)
{
    Port->Open();
    Answers = {QByteArray(), Hex("4780c7")};
    Port->SendReadFwVersionCmdToModem();
    ASSERT_TRUE(WaitFor([this] { return Port->CommandEngineState() == cmest_Wait; }));
    EXPECT_FALSE(Port->ForgetModemIdentity()) << "not while a command runs";
    ASSERT_TRUE(WaitIdle());
    ASSERT_EQ(Port->FWVersionInStr(), "7.1");
    ASSERT_TRUE(Port->IsBLEModulType());

    Port->SetDevSubTypeID(TCustomComportMUT847::SubTypeBTSerial);
    EXPECT_TRUE(Port->ForgetModemIdentity());
    EXPECT_EQ(Port->CommandEngine()->FWVersionInDec(), 0);
    EXPECT_FALSE(Port->IsBLEModulType());
    EXPECT_EQ(Port->CommunicationMode(), muqCommMode_BTSerialPort);
    EXPECT_TRUE(Port->SendCommandThroughBluetooth());

    Port->SetDevSubTypeID(TCustomComportMUT847::SubTypeBLE);
    EXPECT_TRUE(Port->ForgetModemIdentity());
    EXPECT_TRUE(Port->IsBLEModulType());
}

TEST_F(MUT847ComPortTest, SubTypeSetsTheSerialMode)
{
    struct TStep
    {
        Integer SubType;
        TMUT847CommunicationMode Mode;
        bool EngineFlag;
    };
    const std::vector<std::vector<TStep>> runs = {
        {{TCustomComportMUT847::SubTypeBTSerial, muqCommMode_BTSerialPort, true}, {0, muqCommMode_BTSerialPort, true}},
        {{TCustomComportMUT847::SubTypeBLE, muqCommMode_USBSerialPort, false}, {2, muqCommMode_USBSerialPort, false}},
        {{4, muqCommMode_USBSerialPort, false},
         {TCustomComportMUT847::SubTypeBTSerial, muqCommMode_BTSerialPort, true}},
    };
    for (const auto& run : runs) {
        auto port = CreateOwned<TMUT847ComPort>(nullptr);
        for (const TStep& step : run) {
            SCOPED_TRACE(step.SubType);
            port->SetDevSubTypeID(step.SubType);
            EXPECT_EQ(port->DevSubTypeID(), step.SubType);
            EXPECT_EQ(port->CommunicationMode(), step.Mode);
            EXPECT_EQ(port->CommandEngine()->SendCommandThroughBluetooth(), step.EngineFlag);
        }
    }
    // With the engine flag already set, the LE sub-type switches the mode.
    auto port = CreateOwned<TMUT847ComPort>(nullptr);
    port->SetSendCommandThroughBluetooth(true);
    port->SetDevSubTypeID(TCustomComportMUT847::SubTypeBLE);
    EXPECT_EQ(port->CommunicationMode(), muqCommMode_BTSerialPort);
    EXPECT_TRUE(port->IsBLEModulType());
    EXPECT_TRUE(port->IsShouldBeBluetoothModule());
    EXPECT_FALSE(port->IsServiceProgIntfImplemented());
}

// A port named first and then told it is the modem's Bluetooth serial port (as the port list does before
// its status test) sends its commands on that port, not on a name its Bluetooth command set held before.
TEST_F(MUT847ComPortTest, BluetoothSerialPortNamedBeforeItsSubTypeKeepsItsNameInCommandMode)
{
    Port->SetPort(QStringLiteral("rfcomm3"));
    Port->SetDevSubTypeID(TCustomComportMUT847::SubTypeBTSerial);
    EXPECT_EQ(Port->CommandEngineBTComPortSettings()->Port(), "rfcomm3");
    Port->Open();
    ASSERT_TRUE(Port->Connected());
    Forget();
    QByteArray written;
    Mock->OnWritten = [&](const QByteArray& Bytes) { written += Bytes; };

    Port->SendReadStatusCmdToModem();
    ASSERT_TRUE(WaitIdle());
    EXPECT_TRUE(written.startsWith("AT+S?")) << written.toHex(' ').toStdString();
    EXPECT_EQ(Port->Port(), "rfcomm3");
    EXPECT_EQ(Mock->Path(), "/dev/rfcomm3");
    EXPECT_EQ(std::count(Errors.begin(), Errors.end(), csErr_UnknownError), 0);
}

TEST_F(MUT847ComPortTest, TimingSettingsIgnoreValuesOutOfRange)
{
    Port->SetCommandMaxRetryCount(11);
    EXPECT_EQ(Port->CommandMaxRetryCount(), 3);
    Port->SetCommandMaxRetryCount(10);
    EXPECT_EQ(Port->CommandMaxRetryCount(), 10);
    Port->SetCommandGapTime(0);
    Port->SetCommandGapTime(-5);
    EXPECT_EQ(Port->CommandGapTime(), 220);
    Port->SetCommandTimeoutTime(0);
    EXPECT_EQ(Port->CommandTimeoutTime(), 220);
    Port->SetCommandTimeoutTime(300);
    EXPECT_EQ(Port->CommandTimeoutTime(), 300);
}

TEST_F(MUT847ComPortTest, LinksHearFirstAndARaisingLinkEndsTheWalk)
{
    std::vector<QString> heard;
    TOwnedPtr<TMUT847EventLink> first(Create<TMUT847EventLink>(nullptr));
    TOwnedPtr<TMUT847EventLink> second(Create<TMUT847EventLink>(nullptr));
    first->OnCommandEngineError = [&](TObject*, TCommandSendError) {
        heard.push_back("first");
        throw std::runtime_error("handler fault");
    };
    second->OnCommandEngineError = [&](TObject*, TCommandSendError) { heard.push_back("second"); };
    Port->RegisterEventLink(first.get());
    Port->RegisterEventLink(first.get());
    Port->RegisterEventLink(second.get());
    Port->OnCommandEngineError = [&](TObject*, TCommandSendError) { heard.push_back("port"); };

    Port->SendReadStatusCmdToModem(); // closed, not allowed to open
    EXPECT_EQ(heard, (std::vector<QString>{"first", "port"}));

    heard.clear();
    Port->UnRegisterEventLink(first.get());
    Port->SendReadStatusCmdToModem();
    EXPECT_EQ(heard, (std::vector<QString>{"second", "port"}));

    TOwnedPtr<TMUT847EventLink> copy(Create<TMUT847EventLink>(nullptr));
    copy->Assign(second.get());
    ASSERT_TRUE(static_cast<bool>(copy->OnCommandEngineError));
}

TEST_F(MUT847ComPortTest, ThePortMayBeFreedFromItsOwnEvents)
{
    enum TWhere { InSuccess, InWaitState, InError };
    for (TWhere where : {InSuccess, InWaitState, InError}) {
        SCOPED_TRACE(int(where));
        if (!Port) {
            Port = Create<TMUT847ComPort>(nullptr);
            auto mock = std::make_unique<TMockSerialBackend>();
            Mock = mock.get();
            Port->SetBackend(std::move(mock));
            Port->SetPort(QStringLiteral("ttyUSB0"));
        }
        Port->Open();
        bool freed = false;
        auto freePort = [&] {
            Free(Port);
            Port = nullptr;
            freed = true;
        };
        Port->OnCommandSuccessfull = [&](TObject*, Word) {
            if (where == InSuccess)
                freePort();
        };
        Port->OnCommandEngineStateChanged = [&](TObject*, TCommandEngineState s) {
            if (where == InWaitState && s == cmest_Wait)
                freePort();
        };
        Port->OnCommandEngineError = [&](TObject*, TCommandSendError) {
            if (where == InError)
                freePort();
        };
        Port->SetCommandMaxRetryCount(0);
        if (where == InSuccess)
            Mock->OnWritten = [m = Mock](const QByteArray&) { m->FeedLater(Hex("152035")); };
        Port->SendReadStatusCmdToModem();
        ASSERT_TRUE(WaitFor([&] { return freed; }));
        Pass(5000);
    }
}

// A modem that confirmed its standby is known asleep on its own port: opened again for the next command, the port
// keeps the mark (the detection's hint rests on it); given another port's name, it forgets it.
TEST_F(MUT847ComPortTest, TheStandbyMarkStaysWithItsPort)
{
    const QString own = Port->Port();
    const struct
    {
        const char* Name;
        QString Then; // the port's name afterwards
        bool Kept;
    } cases[] = {{"the same port opened again", own, true}, {"another port", own + QStringLiteral("-other"), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Port->SetPort(own);
        Port->Open();
        Answers = {QByteArray("OK")};
        Port->SendTurnOffCmdToModem();
        ASSERT_TRUE(WaitIdle());
        ASSERT_TRUE(Port->CommandEngine()->ModemTurnOffSuccesfulled());
        EXPECT_FALSE(Port->Connected()) << "the modem leaves the port";
        Port->SetPort(c.Then);
        Port->Open();
        EXPECT_EQ(Port->CommandEngine()->ModemTurnOffSuccesfulled(), c.Kept);
        Port->Close();
    }
}

} // namespace MUT847TComPortTestFile
