// Single-device batches, one command, the auto-repeat mode and the multi-device batch, end to end against
// simulated devices.
#include "NetworkE2ESupport.h"

#include "support/SimLineWaits.h"
#include "support/TestSupport.h"

#include <algorithm>
#include <atomic>
#include <memory>

namespace {

// A device object of a device with a remote (programming) mode, as the maker's devices have.
class TRemoteModeDevice : public TDev_HartGeneric
{
public:
    using TDev_HartGeneric::TDev_HartGeneric;

    // This and the next query just return the public fields below, so a test can change the state
    // of the device between two batches.
    bool RemoteModeLockedByManualMenu() const override { return LockedByMenu; }
    bool RemoteModeExitNeeded() const override { return InRemoteMode; }
    // Builds the request to leave the remote mode, command 130 with the single data byte 2, and
    // leaves the sending to the engine. InRemoteMode is not cleared here, so CancelRemoteBuilt
    // also shows whether the engine asks more than once.
    bool PrepareCancelRemoteRequest() override
    {
        ++CancelRemoteBuilt;
        THART_Generic* driver = DeviceHARTEngine();
        driver->BeginLongSlaveFrame(driver->Laddress(), 130);
        driver->Put8bit(2);
        return driver->EndLongSlaveFrame();
    }

    bool LockedByMenu = false;
    bool InRemoteMode = false;
    int CancelRemoteBuilt = 0;
};

// One call of the error handler. Mode is the value the engine passed in, taken before the handler
// put its own answer in its place.
struct TErrorReport
{
    QString Text;
    TRetryErrorMode Mode;
};

// Runs the network against simulated devices and judges it from two sides: the commands the
// devices logged, and the events that Record collects. A test calls StartWithDevices first, then
// Run, or Prepare and a start of its own; Forget separates the cases within a test.
class BatchE2ETest : public TNetworkE2ETest
{
protected:
    // Two devices on the line: a HART 7 device at 0 and a HART 5 device at 1.
    void StartWithDevices(TCarrier Carrier = crLine)
    {
        Hart7 = AddDevice(QStringLiteral("hart7"), 0, 0x000C01);
        Hart5 = AddDevice(QStringLiteral("hart5"), 1, 0x000C02);
        ASSERT_NO_FATAL_FAILURE(Start(Carrier));
        // Scans the polling addresses 0 to 1, so the device order is fixed: index 0 is Hart7 and
        // index 1 is Hart5.
        Net->SpecialDetect(1, false, 0, 1, false);
        ASSERT_TRUE(WaitFor([this] { return !Net->GetDetectingIsProgress(); }));
        ASSERT_TRUE(WaitIdle());
        ASSERT_EQ(Net->GetDeviceCount(), 2);
        // The detection has sent commands of its own. The logs are emptied and the handlers bound
        // only after it, so that tests see nothing but their own batches.
        ClearCommandLogs();
        Record();
    }

    // Binds the handlers that write down each event. A test may replace a handler afterwards, but
    // then the matching list stays empty.
    void Record()
    {
        Net->OnOneDeviceCMDStart = [this](TObject*, Byte index, Byte, TSystemStatus status) {
            Starts.push_back(status);
            // OnStart is looked up at the time of the event, as OnEnd is below, so a test can set
            // either one after Record has run.
            if (OnStart)
                OnStart(index);
        };
        Net->OnOneDeviceCMDEnd = [this](TObject*, bool error) {
            Ends.push_back(error);
            if (OnEnd)
                OnEnd();
        };
        Net->OnOndeDeviceCMDEndCancel = [this](TObject*, Byte, Byte, Byte) { ++EndCancels; };
        Net->OnOneDeviceCMDError = [this](TObject*, const QString& text, Byte, TRetryErrorMode& mode) {
            Errors.push_back({text, mode});
            // With no answers listed the handler leaves mode alone, and the engine goes on with
            // its own proposal. With {Retry, EndError} the first error gets Retry and each later
            // one EndError.
            if (!ErrorAnswers.empty()) {
                mode = ErrorAnswers.front();
                if (ErrorAnswers.size() > 1)
                    ErrorAnswers.erase(ErrorAnswers.begin());
            }
        };
    }

    // Empties the logs and lists but keeps the handlers, the device faults, and OnStart and OnEnd;
    // a case that changed those has to undo it itself.
    void Forget()
    {
        ClearCommandLogs();
        Starts.clear();
        Ends.clear();
        EndCancels = 0;
        Errors.clear();
        ErrorAnswers.clear();
    }

    // The HART 7 device falls silent and its batch of commands 12 and 13 starts, under Status: returns once its first
    // request is out and waited for (the caller keeps the line's full waits).
    void StartBatchOnASilentDevice(TSystemStatus Status)
    {
        // A long wait keeps the request outstanding while the caller cancels or closes the port;
        // with a short one the time-out could come first.
        Com->SetWaitTimeout(HungLimitMs);
        TSimHartFaults faults;
        faults.Silent = true;
        SetFaults(Hart7, faults);
        Prepare(0, {12, 13});
        Net->StartSingleBatchCommandList(0, Status);
        // The simulator logs a command when it arrives, so a log that is no longer empty means
        // that the request is on its way and unanswered.
        ASSERT_TRUE(WaitFor([this] { return !CommandsOf(Hart7).empty(); }));
    }

    // The batch of the device at Index: one read request per command.
    void Prepare(Byte Index, const std::vector<Word>& Commands)
    {
        // Clears what an earlier case may have left. The steps are functions that run when the
        // engine reaches them, so each copies the driver pointer and its command number; the loop
        // is long over by then.
        THART_Generic* driver = Net->GetDevice(Index);
        driver->ClearBatchList();
        for (Word command : Commands)
            driver->AddBatchListItem([driver, command] {
                switch (command) {
                case 1: return driver->RdPrimaryVariable();
                case 2: return driver->RdCurrentPercentOfRange();
                case 12: return driver->RdMessage();
                case 13: return driver->RdTagDescDate();
                case 20: return driver->ReadLongTag();
                // Any number not listed above sends command 48, so a new command needs its own
                // case here before a test can use it.
                default: return driver->RdAllAdditionalTransmitteStatus();
                }
            });
    }

    // Runs the batch of the device at Index and waits for its end.
    void Run(Byte Index, TSystemStatus Status, const std::vector<Word>& Commands)
    {
        // A failed wait ends just this method, so callers wrap it in ASSERT_NO_FATAL_FAILURE. The
        // batch must have something to send, or no operation starts.
        Prepare(Index, Commands);
        Net->StartSingleBatchCommandList(Index, Status);
        ASSERT_TRUE(WaitIdle());
    }

    // The device answers Command with the response code: the first Times times, or always (-1).
    void Refuse(TSimHartDevice* Device, Word Command, Byte ResponseCode, int Times = 1)
    {
        // The function outlives this call and may be copied, so the count is shared by pointer and
        // all copies use up the same one.
        auto left = std::make_shared<int>(Times);
        WithSims([&] {
            Device->OnCommand = [left, Command, ResponseCode](Word command, const QByteArray&, TSimHartResult& result) {
                // Returning false hands the command to the device's normal answer. A count of 0 is
                // used up; a negative one is never counted down, so -1 refuses for as long as the
                // function is bound.
                if (command != Command || *left == 0)
                    return false;
                if (*left > 0)
                    --*left;
                result.ResponseCode = ResponseCode;
                return true;
            };
        });
    }
    // Takes away what Refuse bound, which otherwise stays on the device and carries on into the
    // next case.
    void Accept(TSimHartDevice* Device)
    {
        WithSims([&] { Device->OnCommand = nullptr; });
    }
    void SetFaults(TSimHartDevice* Device, const TSimHartFaults& Faults)
    {
        WithSims([&] { Device->Faults() = Faults; });
    }

    // Null until StartWithDevices or the test itself adds the devices.
    TSimHartDevice* Hart7 = nullptr;
    TSimHartDevice* Hart5 = nullptr;
    std::vector<TSystemStatus> Starts;
    std::vector<bool> Ends;
    // A cancelled batch is told through this event and not through Ends, so the two together show
    // how a batch stopped.
    int EndCancels = 0;
    std::vector<TErrorReport> Errors;
    // The answers the error handler gives, in turn; the last one stays.
    std::vector<TRetryErrorMode> ErrorAnswers;
    std::function<void(Byte)> OnStart;
    std::function<void()> OnEnd;
};

} // namespace

// The plain good case: one start and one end for the whole batch, with a question and an answer
// told for each request between them.
TEST_F(BatchE2ETest, RunsTheRequestsOfABatchInTurn)
{
    ASSERT_NO_FATAL_FAILURE(StartWithDevices(crModem));
    std::vector<QString> progress;
    Net->OnOneDeviceCMDProgress = [&](TObject*, bool query, Byte index, Byte, Byte, Byte command, const QString&) {
        // Writes a request as ">13" and its answer as "<13", so that one list shows both the order
        // and the direction.
        progress.push_back(QStringLiteral("%1%2").arg(query ? QLatin1Char('>') : QLatin1Char('<')).arg(command));
        EXPECT_EQ(index, 1);
    };
    std::vector<TSystemStatus> statuses;
    Net->OnSystemStatusChanged = [&](TObject*, Integer status) { statuses.push_back(TSystemStatus(status)); };

    ASSERT_NO_FATAL_FAILURE(Run(1, sys_stat_ReadSettings, {13, 12, 1}));

    EXPECT_EQ(CommandsOf(Hart5), (std::vector<Word>{13, 12, 1}));
    EXPECT_EQ(Starts, std::vector<TSystemStatus>{sys_stat_ReadSettings});
    EXPECT_EQ(Ends, std::vector<bool>{false});
    EXPECT_EQ(progress, (std::vector<QString>{QStringLiteral(">13"), QStringLiteral("<13"), QStringLiteral(">12"),
                                              QStringLiteral("<12"), QStringLiteral(">1"), QStringLiteral("<1")}));
    EXPECT_EQ(statuses, (std::vector<TSystemStatus>{sys_stat_ReadSettings, sys_stat_IDLE}));
    // A batch that has run is used up; running it again means filling it again, except in the
    // auto-repeat mode.
    EXPECT_TRUE(Net->GetDevice(1)->IsBatchListEmpty());
    EXPECT_FALSE(Net->OneDeviceCmdInProgress());
    // The transport may repeat a request once by itself. These repeats come on top of the engine's
    // own and matter wherever a test counts what a silent device received.
    EXPECT_EQ(Com->MaxRetryCount(), 1);
    EXPECT_TRUE(Log.CountStarting("STX|Sending... Device: E0.F0.000C02 - Cmd: ") == 3);
}

TEST_F(BatchE2ETest, AStepPassedByItsControlStepIsReportedWithTheAnswerBeforeIt)
{
    ASSERT_NO_FATAL_FAILURE(StartWithDevices());
    std::vector<QString> progress;
    Net->OnOneDeviceCMDProgress = [&](TObject*, bool query, Byte, Byte, Byte, Byte command, const QString&) {
        progress.push_back(QStringLiteral("%1%2").arg(query ? QLatin1Char('>') : QLatin1Char('<')).arg(command));
    };
    THART_Generic* driver = Net->GetDevice(0);
    driver->ClearBatchList();
    // The value tells how far the batch moves on from the control step: 1 goes to the very next
    // item. Such a step has no build function and so sends nothing itself.
    const auto passOne = [] { return Byte(1); };
    // A control step at the start is walked silently; the one after the answer to 13 is told.
    driver->AddBatchListItem({}, {}, passOne);
    driver->AddBatchListItem([driver] { return driver->RdMessage(); });
    driver->AddBatchListItem([driver] { return driver->RdTagDescDate(); });
    driver->AddBatchListItem({}, {}, passOne);
    driver->AddBatchListItem([driver] { return driver->RdPrimaryVariable(); });

    Net->StartSingleBatchCommandList(0, sys_stat_ReadSettings);
    ASSERT_TRUE(WaitIdle());

    EXPECT_EQ(CommandsOf(Hart7), (std::vector<Word>{12, 13, 1}));
    // The second ">13" is the control step after the answer to 13: it has no command of its own,
    // so the last one is told again, and no "<13" follows it. The devices' log above shows that 13
    // was sent once.
    EXPECT_EQ(progress, (std::vector<QString>{QStringLiteral(">12"), QStringLiteral("<12"), QStringLiteral(">13"),
                                              QStringLiteral("<13"), QStringLiteral(">13"), QStringLiteral(">1"),
                                              QStringLiteral("<1")}));
    EXPECT_EQ(Ends, std::vector<bool>{false});
}

TEST_F(BatchE2ETest, ADamagedAnswerIsAskedForAgainOnlyWhileReading)
{
    ASSERT_NO_FATAL_FAILURE(StartWithDevices());
    // The first three statuses read from the device and the last three write to it. After a
    // damaged answer to a write nobody knows whether the device took the value, so the engine does
    // not repeat it by itself.
    const struct
    {
        TSystemStatus Status;
        bool Reading;
    } cases[] = {{sys_stat_ReadSettings, true},  {sys_stat_GETParams, true},   {sys_stat_GetDevSTATUS, true},
                 {sys_stat_SendSettings, false}, {sys_stat_SendParams, false}, {sys_stat_SendCalData, false}};
    for (const auto& c : cases) {
        Forget();
        TSimHartFaults faults;
        faults.BadChecksum = true;
        // Two bad answers and a good third: a read sends 12 three times and then 13. A write stops
        // at the first bad answer.
        faults.Times = 2;
        SetFaults(Hart7, faults);
        ASSERT_NO_FATAL_FAILURE(Run(0, c.Status, {12, 13}));
        if (c.Reading) {
            EXPECT_EQ(CommandsOf(Hart7), (std::vector<Word>{12, 12, 12, 13})) << c.Status;
            EXPECT_EQ(Ends, std::vector<bool>{false}) << c.Status;
            EXPECT_TRUE(Errors.empty()) << c.Status;
        } else {
            // Straight to the error handling: the handler is told and, without an answer, the batch ends.
            EXPECT_EQ(CommandsOf(Hart7), std::vector<Word>{12}) << c.Status;
            EXPECT_EQ(Ends, std::vector<bool>{true}) << c.Status;
            ASSERT_EQ(Errors.size(), 1u) << c.Status;
            // The text has two halves, the state of the frame and the state of the device. Here
            // the frame failed its checksum and the device reported no error.
            EXPECT_EQ(Errors[0].Text, QStringLiteral("HART: CRC\r\nDevice : OK!"));
            // ErrorAnswers is empty in this test, so the proposed mode stood and ended the batch.
            EXPECT_EQ(Errors[0].Mode, rt_errMode_EndError);
        }
        // A write uses up just one of the two bad answers, so the other is taken off the device
        // here.
        SetFaults(Hart7, {});
    }
}

TEST_F(BatchE2ETest, NoAnswerIsAskedForAgainInEveryStatusUpToFiveTimes)
{
    ASSERT_NO_FATAL_FAILURE(StartWithDevices());
    // Each send without the transport's own repeats, so that the engine's re-sends are quick to count.
    OnStart = [this](Byte) { Com->SetMaxRetryCount(0); };

    for (TSystemStatus status : {sys_stat_SendSettings, sys_stat_ReadSettings}) {
        Forget();
        TSimHartFaults faults;
        // Two silences and then an answer, which makes three sends of 12. Unlike a damaged answer,
        // this is repeated in the writing status as well.
        faults.Silent = true;
        faults.Times = 2;
        SetFaults(Hart7, faults);
        ASSERT_NO_FATAL_FAILURE(Run(0, status, {12}));
        EXPECT_EQ(CommandsOf(Hart7), (std::vector<Word>{12, 12, 12})) << status;
        EXPECT_EQ(Ends, std::vector<bool>{false}) << status;
        EXPECT_TRUE(Errors.empty());
    }

    // A device that never answers: the first send and five more, then the error handler.
    Forget();
    TSimHartFaults faults;
    faults.Silent = true;
    SetFaults(Hart7, faults);
    ErrorAnswers = {rt_errMode_EndError};
    ASSERT_NO_FATAL_FAILURE(Run(0, sys_stat_SendSettings, {12, 13}));
    // One first send and five repeats make six; 13 is not reached.
    EXPECT_EQ(CommandsOf(Hart7), std::vector<Word>(6, 12));
    ASSERT_EQ(Errors.size(), 1u);
    EXPECT_EQ(Errors[0].Text, QStringLiteral("No answer!"));
    EXPECT_EQ(Errors[0].Mode, rt_errMode_EndError);
    EXPECT_EQ(Ends, std::vector<bool>{true});
    EXPECT_TRUE(Net->SingleLastCMDNoAnswerError());
}

// Plays the window that handles the device's answers: the table sets what it answers to the first
// reply, and what the batch must then do. The same mode can mean different things after a refusal
// and after a good answer, so the two are listed apart.
TEST_F(BatchE2ETest, TheWindowsAnswerDecidesHowTheBatchGoesOn)
{
    ASSERT_NO_FATAL_FAILURE(StartWithDevices());
    const struct
    {
        const char* Name;
        bool DeviceError;   // the first request is refused by the device (else it is answered)
        bool AlwaysRefused; // ... every time
        TRetryErrorMode WindowMode;
        std::vector<TRetryErrorMode> ErrorAnswers;
        std::vector<Word> Commands;
        // The error flag the batch must end with. It can be false although the batch was cut
        // short, as after rt_errMode_End.
        bool EndError;
        // The modes the error handler must be given, in order. An empty list means that the
        // handler must not be called at all.
        std::vector<TRetryErrorMode> ReportedModes;
    } cases[] = {
        {"error, 0 next", true, false, rt_errMode_OK, {}, {12, 13}, false, {}},
        {"error, 1 end with error", true, false, rt_errMode_immediately_end_process, {}, {12}, true, {}},
        {"error, 2 again", true, false, rt_errMode_Retry, {}, {12, 12, 13}, false, {}},
        {"error, 3 next", true, false, rt_errMode_Next, {}, {12, 13}, false, {}},
        {"error, 4 end", true, false, rt_errMode_End, {}, {12}, false, {}},
        {"error, 5 end with error", true, false, rt_errMode_EndError, {}, {12}, true, {}},
        {"error, 6 end and report",
         true,
         false,
         rt_errModeEndErrorAndShowErr,
         {},
         {12},
         true,
         {rt_errMode_immediately_end_process}},
        {"error, 7 asked: next",
         true,
         false,
         rt_errMode_EndErrorQuery,
         {rt_errMode_Next},
         {12, 13},
         false,
         {rt_errMode_EndError}},
        {"error, 7 asked: again",
         true,
         false,
         rt_errMode_EndErrorQuery,
         {rt_errMode_Retry, rt_errMode_EndError},
         {12, 12, 13},
         false,
         {rt_errMode_EndError}},
        {"error, 7 asked: end",
         true,
         false,
         rt_errMode_EndErrorQuery,
         {rt_errMode_End},
         {12},
         true,
         {rt_errMode_EndError}},
        {"error, 7 asked: a question back",
         true,
         false,
         rt_errMode_EndErrorQuery,
         {rt_errMode_EndErrorQuery},
         {12},
         true,
         {rt_errMode_EndError}},
        {"error, 8 again", true, false, rt_errMode_RetryIfNotUptoLimitQwery, {}, {12, 12, 13}, false, {}},
        {"error, 8 up to the limit",
         true,
         true,
         rt_errMode_RetryIfNotUptoLimitQwery,
         {rt_errMode_EndError},
         std::vector<Word>(6, 12),
         true,
         {rt_errMode_EndError}},
        {"error, 9 again from zero", true, false, rt_errMode_RetryClearRetryNumber, {}, {12, 12, 13}, false, {}},
        {"answer, 1 end with error", false, false, rt_errMode_immediately_end_process, {}, {12}, true, {}},
        {"answer, 2 again", false, false, rt_errMode_Retry, {}, {12, 12, 13}, false, {}},
        {"answer, 4 end", false, false, rt_errMode_End, {}, {12}, false, {}},
        {"answer, 5 end and report",
         false,
         false,
         rt_errMode_EndError,
         {},
         {12},
         true,
         {rt_errMode_immediately_end_process}},
        {"answer, 7 next", false, false, rt_errMode_EndErrorQuery, {}, {12, 13}, false, {}},
        {"answer, 8 next", false, false, rt_errMode_RetryIfNotUptoLimitQwery, {}, {12, 13}, false, {}},
    };
    for (const auto& c : cases) {
        Forget();
        // Refused once, a repeated 12 is accepted the second time, which gives 12, 12, 13. Refused
        // each time, it is sent six times, the first send and five repeats, before the error
        // handler is asked.
        if (c.DeviceError)
            Refuse(Hart7, 12, TSimHartDevice::rcTooLarge, c.AlwaysRefused ? -1 : 1);
        ErrorAnswers = c.ErrorAnswers;
        int windowCalls = 0;
        // Changes mode on the first call; on later calls the engine's own value stands, except
        // when each send is refused. Without that limit a case with Retry would go on sending 12
        // for ever.
        auto answer = [&](TObject*, Byte index, TSystemStatus status, TRetryErrorMode& mode) {
            EXPECT_EQ(index, 0);
            EXPECT_EQ(status, sys_stat_ReadSettings);
            // The window answers the first answer, or every refusal.
            if (windowCalls++ == 0 || (c.AlwaysRefused && c.DeviceError))
                mode = c.WindowMode;
        };
        // Keeps the mode as the engine passed it, before the window changed it: a refusal comes
        // with a question to the user, a good answer with OK.
        std::vector<TRetryErrorMode> preset;
        // Both handlers are taken off before one is bound, so that a case hears just the event it
        // is about. They refer to variables of this pass and must not be called after it, which is
        // also why they are cleared once more after the loop.
        Net->OnDeviceChangedPrgCalWF = nullptr;
        Net->OnDeviceErrorPrgCalWF = nullptr;
        if (c.DeviceError)
            Net->OnDeviceErrorPrgCalWF = [&](TObject* s, Byte i, TSystemStatus st, TRetryErrorMode& mode) {
                preset.push_back(mode);
                answer(s, i, st, mode);
            };
        else
            Net->OnDeviceChangedPrgCalWF = [&](TObject* s, Byte i, TSystemStatus st, TRetryErrorMode& mode) {
                preset.push_back(mode);
                answer(s, i, st, mode);
            };

        ASSERT_NO_FATAL_FAILURE(Run(0, sys_stat_ReadSettings, {12, 13}));

        EXPECT_EQ(CommandsOf(Hart7), c.Commands) << c.Name;
        // One end for each case, whether the batch ran through, was cut short or repeated a step.
        EXPECT_EQ(Ends, std::vector<bool>{c.EndError}) << c.Name;
        std::vector<TRetryErrorMode> reported;
        for (const TErrorReport& r : Errors)
            reported.push_back(r.Mode);
        EXPECT_EQ(reported, c.ReportedModes) << c.Name;
        ASSERT_FALSE(preset.empty()) << c.Name;
        EXPECT_EQ(preset[0], c.DeviceError ? rt_errMode_EndErrorQuery : rt_errMode_OK) << c.Name;
        if (c.DeviceError && !c.ReportedModes.empty()) {
            EXPECT_EQ(Errors[0].Text, QStringLiteral("HART: OK\r\nDevice : PARAMETER TOO LARGE!")) << c.Name;
        }
        // The function that refuses each time stays bound until it is removed, and would spoil the
        // next case.
        Accept(Hart7);
    }
    Net->OnDeviceChangedPrgCalWF = nullptr;
    Net->OnDeviceErrorPrgCalWF = nullptr;
}

TEST_F(BatchE2ETest, AParameterTheDeviceDoesNotHaveIsSkippedInParameterReads)
{
    ASSERT_NO_FATAL_FAILURE(StartWithDevices());
    for (TSystemStatus status : {sys_stat_GETParams, sys_stat_ReadSettings}) {
        Forget();
        // Refused once, so a repeat would succeed. The log below shows 12 a single time, which
        // proves that the step was passed over and not sent again.
        Refuse(Hart7, 12, TSimHartDevice::rcInvalidSelection);
        ASSERT_NO_FATAL_FAILURE(Run(0, status, {12, 13}));
        EXPECT_EQ(CommandsOf(Hart7), (std::vector<Word>{12, 13})) << status;
        EXPECT_EQ(Ends, std::vector<bool>{false}) << status;
    }
    // Elsewhere the refusal is an error like any other; in a write too, where the driver keeps no record of the
    // refusal that would tell the write as not whole (the maker's parameter writes keep one, and go on).
    for (TSystemStatus status : {sys_stat_ReadingDeviceData, sys_stat_SendParams, sys_stat_SendSettings}) {
        Forget();
        Refuse(Hart7, 12, TSimHartDevice::rcInvalidSelection);
        ASSERT_NO_FATAL_FAILURE(Run(0, status, {12, 13}));
        const std::vector<Word> sent = CommandsOf(Hart7);
        ASSERT_FALSE(sent.empty()) << status;
        // Checks that the batch stopped at 12 without fixing how often 12 was sent.
        EXPECT_EQ(sent.front(), Word(12)) << status;
        EXPECT_EQ(std::count(sent.begin(), sent.end(), Word(13)), 0) << status;
        ASSERT_EQ(Errors.size(), 1u) << status;
        EXPECT_EQ(Errors[0].Text, QStringLiteral("HART: OK\r\nDevice : INVALID SELECTION!")) << status;
        EXPECT_EQ(Ends, std::vector<bool>{true}) << status;
    }
    Accept(Hart7);
}

TEST_F(BatchE2ETest, ACancelIsAskedAndMayBeRefused)
{
    ASSERT_NO_FATAL_FAILURE(StartWithDevices());
    // The first request to cancel is turned down, the second granted.
    std::vector<bool> answers = {false, true};
    int asked = 0;
    Net->OnOneDeviceCMDCancel = [&](TObject*, Byte index, Byte, Byte, bool& enabled) {
        // The flag comes in as true, so a handler that does nothing lets the cancel happen.
        EXPECT_TRUE(enabled);
        enabled = answers[size_t(asked++)];
    };
    // The user cancels while the first and the second request are out; a parameter read stops like any
    // other batch.
    int sent = 0;
    Net->OnOneDeviceCMDProgress = [&](TObject*, bool query, Byte, Byte, Byte, Byte, const QString&) {
        // Counts requests but not answers, because the second half of the condition is evaluated
        // for a query alone.
        if (query && ++sent <= 2)
            Net->CancelInProgressProcess();
    };

    ASSERT_NO_FATAL_FAILURE(Run(0, sys_stat_GETParams, {12, 13, 1}));

    EXPECT_EQ(asked, 2);
    // The cancel during 12 is refused, so 13 goes out; the one during 13 is granted, so 1 is not
    // sent.
    EXPECT_EQ(CommandsOf(Hart7), (std::vector<Word>{12, 13}));
    // A granted cancel is told by its own event, and the normal end event does not come as well.
    EXPECT_EQ(EndCancels, 1);
    EXPECT_TRUE(Ends.empty());
    EXPECT_TRUE(Net->GetParamsCancelRequest());
    EXPECT_FALSE(CancelTimer().Running());
    EXPECT_EQ(Net->GetSystemStatus(), sys_stat_IDLE);

    // Without a window bound, the question goes to the hook.
    Forget();
    Net->OnOneDeviceCMDCancel = nullptr;
    std::vector<THARTNetworkQuestionKind> questions;
    // The hook answers with a number, and 0 counts as no: the batch below runs to its normal end.
    Net->SetAskUser([&](TObject*, const THARTNetworkQuestion& question) {
        questions.push_back(question.Kind);
        return Integer(0);
    });
    sent = 0;
    Net->OnOneDeviceCMDProgress = [&](TObject*, bool query, Byte, Byte, Byte, Byte, const QString&) {
        if (query && ++sent == 1)
            Net->CancelSingleBatch();
    };
    ASSERT_NO_FATAL_FAILURE(Run(0, sys_stat_ReadSettings, {12, 13}));
    EXPECT_EQ(questions, std::vector<THARTNetworkQuestionKind>{nqk_SingleBatchCancel});
    EXPECT_EQ(CommandsOf(Hart7), (std::vector<Word>{12, 13}));
    EXPECT_EQ(Ends, std::vector<bool>{false});
    // The hook writes to a local list, so it is taken off before that list is gone.
    Net->SetAskUser(nullptr);
}

TEST_F(BatchE2ETest, TheCancelTimeOutEndsABatchThatGetsNoAnswer)
{
    ASSERT_NO_FATAL_FAILURE(StartWithDevices());
    // The silent device's request is still waited for when the cancel comes, however slow the machine.
    const TScopedFullLineWaits fullWaits;
    ASSERT_NO_FATAL_FAILURE(StartBatchOnASilentDevice(sys_stat_SendSettings));
    // Setting-writes do not stop on request; the time-out ends them.
    Net->CancelInProgressProcess();
    // The general cancel does not start the timer for a setting-write; CancelSingleBatch below
    // does.
    EXPECT_FALSE(CancelTimer().Running());
    Net->CancelSingleBatch();
    ASSERT_TRUE(CancelTimer().Running());
    // Fires the timer by hand, so that the test need not wait for the real time-out.
    ASSERT_TRUE(CancelTimer().Fire());

    EXPECT_EQ(EndCancels, 1);
    EXPECT_TRUE(Ends.empty());
    EXPECT_EQ(Net->GetSystemStatus(), sys_stat_IDLE);
    EXPECT_TRUE(Net->GetDevice(0)->IsBatchListEmpty());
    // The exchange was given up: no answer wait runs on, so no repeat and no late error can come.
    const size_t asked = CommandsOf(Hart7).size();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(CommandsOf(Hart7), std::vector<Word>(asked, 12));
    EXPECT_TRUE(Errors.empty());
}

// The node window lets the port go (it took in the port's loss) while a batch waits for its device's answer: the batch
// ends with an error that names the lost port, once, instead of waiting for an answer that cannot come.
TEST_F(BatchE2ETest, ABatchWaitingWhenThePortClosesEndsWithAnError)
{
    ASSERT_NO_FATAL_FAILURE(StartWithDevices());
    // The request is still waited for when the port closes, however slow the machine.
    const TScopedFullLineWaits fullWaits;
    ASSERT_NO_FATAL_FAILURE(StartBatchOnASilentDevice(sys_stat_ReadSettings));
    // Makes sure that the engine really is waiting, which is the state this test is about.
    ASSERT_EQ(Com->ComState(), cst_WAIT);

    // Marked before the port is closed, because Close ends the batch and its error text must
    // already name the loss.
    Com->MarkPortLost();
    Com->Close();
    // Checked without any wait: the end has to be reported before Close returns.
    EXPECT_EQ(Ends, std::vector<bool>{true});
    ASSERT_EQ(Errors.size(), 1u);
    EXPECT_TRUE(Errors[0].Text.contains(QStringLiteral("is lost!"))) << Errors[0].Text.toStdString();
    EXPECT_FALSE(Net->OneDeviceCmdInProgress());
    EXPECT_EQ(Net->GetSystemStatus(), sys_stat_IDLE);
    // Time for a late repeat or a second error to show itself; the counts must be the same
    // afterwards.
    ASSERT_TRUE(Settle());
    EXPECT_EQ(CommandsOf(Hart7), std::vector<Word>{12});
    EXPECT_EQ(Ends.size(), 1u);
}

TEST_F(BatchE2ETest, AutoRepeatCountsDownTenSecondsBetweenRuns)
{
    ASSERT_NO_FATAL_FAILURE(StartWithDevices());
    // Each entry is the seconds left and a state number. As the checks show, 1 comes when the mode
    // starts, 4 when a run begins, 2 when the wait begins, 3 on each second and 0 when the mode
    // ends.
    std::vector<std::pair<Cardinal, Integer>> ticks;
    Net->OnRepeatTimerProgress = [&](TObject*, Cardinal remaining, Integer state) {
        ticks.emplace_back(remaining, state);
    };
    Prepare(0, {1});

    Net->StartSingleBatchCommandListAutoTimerRepeatMode(0, 10, sys_stat_ReadingDeviceData);
    EXPECT_TRUE(Net->AutoRepeatTimerModeAktiv());
    ASSERT_TRUE(WaitFor([this] { return Net->GetSystemStatus() == sys_stat_IDLE_BUT_AutoRepeatTimerActive; }));
    EXPECT_EQ(ticks, (std::vector<std::pair<Cardinal, Integer>>{{10, 1}, {10, 4}, {10, 2}}));
    EXPECT_EQ(RepeatTimer().Interval(), 1000u);
    // In this mode the batch is kept after a run, since the next run sends it again.
    EXPECT_FALSE(Net->GetDevice(0)->IsBatchListEmpty());

    ticks.clear();
    // Eleven ticks for ten seconds: the first ten show 9 down to 0, and the eleventh starts the
    // next run.
    for (int second = 0; second < 11; ++second)
        ASSERT_TRUE(RepeatTimer().Fire());
    std::vector<std::pair<Cardinal, Integer>> expected;
    // Cardinal has no sign, so a test for remaining >= 0 would always hold. Past 0 the value wraps
    // round to its greatest, adding 1 gives 0, and the loop ends after the entry for 0.
    for (Cardinal remaining = 9; remaining + 1 > 0; --remaining)
        expected.emplace_back(remaining, 3);
    expected.emplace_back(0, 4);
    EXPECT_EQ(ticks, expected);
    EXPECT_EQ(Net->GetSystemStatus(), sys_stat_ReadingDeviceData);
    ASSERT_TRUE(WaitFor([this] { return Net->GetSystemStatus() == sys_stat_IDLE_BUT_AutoRepeatTimerActive; }));
    // The count is back at 10 after the run, so the wait starts anew from the full time.
    EXPECT_EQ(ticks.back(), (std::pair<Cardinal, Integer>{10, 2}));
    EXPECT_EQ(CommandsOf(Hart7), (std::vector<Word>{1, 1}));
    EXPECT_EQ(Ends, (std::vector<bool>{false, false}));

    ticks.clear();
    Net->StopAutoTimerRepeatMode();
    // Stopping tells 0 seconds and state 0, and unlike a run it throws the kept batch away.
    EXPECT_EQ(ticks, (std::vector<std::pair<Cardinal, Integer>>{{0, 0}}));
    EXPECT_EQ(Net->GetSystemStatus(), sys_stat_IDLE);
    EXPECT_FALSE(RepeatTimer().Running());
    EXPECT_TRUE(Net->GetDevice(0)->IsBatchListEmpty());

    // Starting a batch with nothing in it only ends a running auto-repeat mode.
    Prepare(0, {1});
    Net->StartSingleBatchCommandListAutoTimerRepeatMode(0, 10, sys_stat_ReadingDeviceData);
    ASSERT_TRUE(WaitFor([this] { return Net->GetSystemStatus() == sys_stat_IDLE_BUT_AutoRepeatTimerActive; }));
    ticks.clear();
    // Device 1 has an empty batch, while the mode runs on device 0. The call still ends the mode
    // and leaves the system idle, with no operation opened for device 1.
    Net->StartSingleBatchCommandList(1, sys_stat_ReadSettings);
    EXPECT_EQ(ticks, (std::vector<std::pair<Cardinal, Integer>>{{0, 0}}));
    EXPECT_FALSE(Net->AutoRepeatTimerModeAktiv());
    EXPECT_EQ(Net->GetSystemStatus(), sys_stat_IDLE);
}

TEST_F(BatchE2ETest, ARunThatFailsEndsTheAutoRepeatMode)
{
    ASSERT_NO_FATAL_FAILURE(StartWithDevices());
    std::vector<std::pair<Cardinal, Integer>> ticks;
    Net->OnRepeatTimerProgress = [&](TObject*, Cardinal remaining, Integer state) {
        ticks.emplace_back(remaining, state);
    };
    // Refused once: had the mode gone on, the next run would have succeeded, so the lasting stop
    // comes from this one failure.
    Refuse(Hart7, 1, TSimHartDevice::rcTooLarge);
    Prepare(0, {1});
    Net->StartSingleBatchCommandListAutoTimerRepeatMode(0, 10, sys_stat_ReadingDeviceData);
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Ends, std::vector<bool>{true});
    EXPECT_FALSE(Net->AutoRepeatTimerModeAktiv());
    // The same closing entry that StopAutoTimerRepeatMode gives.
    EXPECT_EQ(ticks.back(), (std::pair<Cardinal, Integer>{0, 0}));
    EXPECT_TRUE(Net->GetDevice(0)->IsBatchListEmpty());
    Accept(Hart7);
}

// Follows what the engine does between the failure and the end event: it has the device build its
// exit request, sends it, waits for the answer or for silence, and then tells the end.
TEST_F(BatchE2ETest, TheCancelRemoteRequestOfAFailedBatchGoesOutBeforeItsEnd)
{
    Hart7 = AddDevice(QStringLiteral("hart7"), 0, 0x000D01);
    ASSERT_NO_FATAL_FAILURE(Start());
    // Must be in place before the detection, which creates the device objects; the cast below
    // fails if another class was made.
    Net->Factory = [](TTestHARTNetwork* network, const TDevice&, Integer index) -> THARTNetworkDeviceObject* {
        return Create<TRemoteModeDevice>(network, index, network->MyID());
    };
    Net->SpecialDetect(1, false, 0, 0, false);
    ASSERT_TRUE(WaitFor([this] { return !Net->GetDetectingIsProgress(); }));
    ASSERT_TRUE(WaitIdle());
    auto* device = dynamic_cast<TRemoteModeDevice*>(Net->GetDevice_(0));
    ASSERT_NE(device, nullptr);
    ClearCommandLogs();
    Record();
    std::atomic<int> remoteExits{0};
    // Command 12 is refused each time, 130 is answered or met with silence, and anything else gets
    // the normal answer. Bound again for each case because the choice is copied into the function.
    auto answerCancelRemote = [&](bool answered) {
        WithSims([&] {
            Hart7->OnCommand = [&remoteExits, answered](Word command, const QByteArray& data, TSimHartResult& result) {
                if (command == 12) {
                    result.ResponseCode = TSimHartDevice::rcTooLarge;
                    return true;
                }
                if (command != 130)
                    return false;
                ++remoteExits;
                // The data must be the one byte that PrepareCancelRemoteRequest put into the
                // frame.
                EXPECT_EQ(data, QByteArray(1, '\x02'));
                result.NoAnswer = !answered;
                return true;
            };
        });
    };
    int windowAnswers = 0;
    // Has to stay at 0: the engine takes the answer to 130 itself and must not pass it to the
    // window as though it belonged to the batch.
    Net->OnDeviceChangedPrgCalWF = [&](TObject*, Byte, TSystemStatus, TRetryErrorMode&) { ++windowAnswers; };
    std::vector<std::vector<Word>> seenAtEnd;
    OnEnd = [&] {
        // Copies the log at the moment the end is told. A look at it after the run could not show
        // whether 130 went out before or after the end.
        seenAtEnd.push_back(CommandsOf(Hart7));
        EXPECT_EQ(Com->ComState(), cst_IDLE);
    };

    const struct
    {
        const char* Name;
        TRetryErrorMode Window;
        bool Answered;
    } cases[] = {{"answered", rt_errMode_EndError, true},
                 {"reported, then ended", rt_errModeEndErrorAndShowErr, true},
                 {"no answer to it", rt_errMode_EndError, false}};
    for (const auto& c : cases) {
        Forget();
        seenAtEnd.clear();
        remoteExits = 0;
        // Stays true for the whole case, since the device object does not clear it. The engine
        // could therefore ask for the exit again, and the count of 1 shows that it does not.
        device->InRemoteMode = true;
        device->CancelRemoteBuilt = 0;
        answerCancelRemote(c.Answered);
        Net->OnDeviceErrorPrgCalWF = [&](TObject*, Byte, TSystemStatus, TRetryErrorMode& mode) { mode = c.Window; };
        ASSERT_NO_FATAL_FAILURE(Run(0, sys_stat_SendSettings, {12, 13}));

        // Once, before the end was told; its answer (or silence) taken by the engine.
        EXPECT_EQ(device->CancelRemoteBuilt, 1) << c.Name;
        ASSERT_EQ(seenAtEnd.size(), 1u) << c.Name;
        // Refused at 12, the batch goes straight to 130 and leaves out 13. With no answer, 130 is
        // seen twice: the request is built once and repeated once on the line.
        EXPECT_EQ(seenAtEnd[0], (c.Answered ? std::vector<Word>{12, 130} : std::vector<Word>{12, 130, 130})) << c.Name;
        EXPECT_EQ(Ends, std::vector<bool>{true}) << c.Name;
        EXPECT_EQ(windowAnswers, 0) << c.Name;
        EXPECT_EQ(Net->GetSystemStatus(), sys_stat_IDLE) << c.Name;
        EXPECT_EQ(Errors.size(), c.Window == rt_errModeEndErrorAndShowErr ? 1u : 0u) << c.Name;
    }

    // A batch that ends well leaves the device alone.
    Forget();
    Accept(Hart7);
    // InRemoteMode is still true from the last case, so a count of 0 is due to the good end and
    // not to the state of the device.
    device->CancelRemoteBuilt = 0;
    ASSERT_NO_FATAL_FAILURE(Run(0, sys_stat_SendSettings, {13}));
    EXPECT_EQ(device->CancelRemoteBuilt, 0);
    EXPECT_EQ(CommandsOf(Hart7), std::vector<Word>{13});

    // A device whose manual menu holds the remote mode ends the batch at its first answer.
    Forget();
    // Turned off so that the lock is the one reason left for the batch to stop.
    device->InRemoteMode = false;
    device->LockedByMenu = true;
    ASSERT_NO_FATAL_FAILURE(Run(0, sys_stat_SendSettings, {13, 12}));
    // 13 goes out and is answered before the lock is looked at, so one command reaches the device
    // and 12 does not.
    EXPECT_EQ(CommandsOf(Hart7), std::vector<Word>{13});
    ASSERT_EQ(Errors.size(), 1u);
    EXPECT_EQ(Errors[0].Text,
              QStringLiteral(
                  "Remote mode locked by manual menu!\r\nPlease exit from the device's manual menu\r\nand try again!"));
    EXPECT_EQ(Errors[0].Mode, rt_errMode_immediately_end_process);
    EXPECT_EQ(Ends, std::vector<bool>{true});
    Accept(Hart7);
}

TEST_F(BatchE2ETest, OneCommandSendsOnlyARequestBuiltForIt)
{
    ASSERT_NO_FATAL_FAILURE(StartWithDevices());
    THART_Generic* driver = Net->GetDevice(1);
    // Building and sending are two steps: this puts the request into the driver, and SendOneCmd
    // takes the one it finds there.
    ASSERT_TRUE(driver->RdPrimaryVariable());
    Net->SendOneCmd(1);
    // The status is already set when the call returns, before any answer.
    EXPECT_EQ(Net->GetSystemStatus(), sys_stat_OneCMD);
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Starts, std::vector<TSystemStatus>{sys_stat_OneCMD});
    EXPECT_EQ(Ends, std::vector<bool>{false});
    EXPECT_EQ(CommandsOf(Hart5), std::vector<Word>{1});

    // Nothing built since: nothing goes out, and no operation opens.
    Net->SendOneCmd(1);
    // The system is idle already, so WaitIdle would prove nothing; Settle leaves time for a
    // wrongly sent request to reach the device.
    ASSERT_TRUE(Settle());
    EXPECT_EQ(CommandsOf(Hart5), std::vector<Word>{1});
    EXPECT_EQ(Starts.size(), 1u);
    EXPECT_EQ(Net->GetSystemStatus(), sys_stat_IDLE);

    // The background command opens its own status.
    ASSERT_TRUE(driver->RdMessage());
    Net->SendOneCmdAtBackground(1);
    EXPECT_EQ(Net->GetSystemStatus(), sys_stat_OneCMDAtBackground);
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(CommandsOf(Hart5), (std::vector<Word>{1, 12}));
    EXPECT_EQ(Ends, (std::vector<bool>{false, false}));
}

TEST_F(BatchE2ETest, AStepThatBuildsNothingIsPassedAndOneThatFailsEndsTheBatch)
{
    ASSERT_NO_FATAL_FAILURE(StartWithDevices());
    THART_Generic* driver = Net->GetDevice(0);
    // A request built earlier and never sent must not go out in place of a step.
    ASSERT_TRUE(driver->RdTagDescDate());
    driver->ClearBatchList();
    // Reports success without building a request. The engine must see that nothing new was built
    // and go on to the next step.
    driver->AddBatchListItem([] { return true; });
    driver->AddBatchListItem([driver] { return driver->RdMessage(); });
    Net->StartSingleBatchCommandList(0, sys_stat_ReadSettings);
    ASSERT_TRUE(WaitIdle());
    // 13 would appear here if the older request had been sent in place of the empty step.
    EXPECT_EQ(CommandsOf(Hart7), std::vector<Word>{12});
    EXPECT_EQ(Ends, std::vector<bool>{false});

    Forget();
    driver->AddBatchListItem([driver] { return driver->RdMessage(); });
    // A step that returns false is a failure, unlike the one above: the batch ends with an error
    // and 13 is not sent.
    driver->AddBatchListItem([] { return false; });
    driver->AddBatchListItem([driver] { return driver->RdTagDescDate(); });
    Net->StartSingleBatchCommandList(0, sys_stat_ReadSettings);
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(CommandsOf(Hart7), std::vector<Word>{12});
    EXPECT_EQ(Ends, std::vector<bool>{true});

    // Control steps at the start that leave nothing to send: nothing starts at all.
    Forget();
    // Moves on by 7 in a batch of two items, which is past its end. There is nothing to send, so
    // no start event comes, and the batch is emptied all the same.
    driver->AddBatchListItem({}, {}, [] { return Byte(7); });
    driver->AddBatchListItem([driver] { return driver->RdMessage(); });
    Net->StartSingleBatchCommandList(0, sys_stat_ReadSettings);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Starts.empty());
    EXPECT_TRUE(driver->IsBatchListEmpty());
    EXPECT_TRUE(CommandsOf(Hart7).empty());
}

TEST_F(BatchE2ETest, TheMultiDeviceBatchServesTheSelectedDevicesInTurn)
{
    Hart7 = AddDevice(QStringLiteral("hart7"), 0, 0x000E01);
    Hart5 = AddDevice(QStringLiteral("hart5"), 1, 0x000E02);
    TSimHartDevice* third = AddDevice(QStringLiteral("hart5"), 2, 0x000E03);
    ASSERT_NO_FATAL_FAILURE(Start());
    Net->SpecialDetect(1, false, 0, 2, false);
    ASSERT_TRUE(WaitFor([this] { return !Net->GetDetectingIsProgress(); }));
    ASSERT_TRUE(WaitIdle());
    ASSERT_EQ(Net->GetDeviceCount(), 3);
    ClearCommandLogs();
    std::vector<bool> ends;
    Net->OnDevicesBatchCMDEnd = [&](TObject*, bool error) { ends.push_back(error); };
    std::vector<TSystemStatus> statuses;
    Net->OnSystemStatusChanged = [&](TObject*, Integer status) { statuses.push_back(TSystemStatus(status)); };
    // Starts at -1, a value the engine would not report, so a missing start event cannot look like
    // a count.
    Integer total = -1;
    Net->OnDevicesBatchCMDStart = [&](TObject*, Byte, Integer count) { total = count; };

    // Devices 0 and 2 are selected, with the unselected one between them, so the batch has to step
    // over index 1.
    dynamic_cast<TDev_HartGeneric*>(Net->GetDevice_(0))->SetSelected(true);
    dynamic_cast<TDev_HartGeneric*>(Net->GetDevice_(2))->SetSelected(true);
    // All three get the same two requests, so that the selection alone, and not an empty batch,
    // keeps device 1 out.
    for (Byte i = 0; i < 3; ++i) {
        THART_Generic* driver = Net->GetDevice(i);
        driver->AddBatchListItem([driver] { return driver->RdMessage(); });
        driver->AddBatchListItem([driver] { return driver->RdPrimaryVariable(); });
    }
    Net->StartMultiBatchCommandList(sys_stat_ReadSettings);
    ASSERT_TRUE(WaitIdle());

    // Counts requests, not devices: two selected devices with two requests each.
    EXPECT_EQ(total, 4);
    EXPECT_EQ(ends, std::vector<bool>{false});
    EXPECT_EQ(CommandsOf(Hart7), (std::vector<Word>{12, 1}));
    EXPECT_TRUE(CommandsOf(Hart5).empty());
    EXPECT_EQ(CommandsOf(third), (std::vector<Word>{12, 1}));
    // The status is set once for the whole batch and does not fall back to idle between the
    // devices.
    EXPECT_EQ(statuses, (std::vector<TSystemStatus>{sys_stat_ReadSettings, sys_stat_IDLE}));
    EXPECT_TRUE(Net->GetDevice(0)->IsBatchListEmpty());
    // The device that was not selected keeps its batch.
    EXPECT_FALSE(Net->GetDevice(1)->IsBatchListEmpty());
}
