// The modem port's command queue: the runner, the end of a queue, and the procedures built on it.
#include "support/ModemPortFixture.h"

// The file's own names, apart from those of the files compiled with it.
namespace MUT847CommandQueueTestFile {

using namespace ModemPortTest;

namespace {

// Adds shortcuts for filling the queue. The functions given to a step run when the queue reaches
// it, not when it is added, so they see the port and the modem as they are at that moment.
class MUT847CommandQueueTest : public ModemPortFixture
{
public:
    TSimpleCmdItems* List() { return Port->CommandList(); }
    // A query step that reads the status or the firmware version.
    TSimpleCmdItem* AddStatus()
    {
        // The item is handed back so that a test can preset its error code before the queue
        // starts.
        return List()->AddNewCmdItem(1, [this] { return Port->CommandEngine()->SendCMDGetStatus(); });
    }
    TSimpleCmdItem* AddVersion()
    {
        return List()->AddNewCmdItem(2, [this] { return Port->CommandEngine()->SendCMDReadFWVersion(); });
    }
};

} // namespace

TEST_F(MUT847CommandQueueTest, ReadVersionAndStatusFollowsTheModulesCommandSet)
{
    struct TCase
    {
        int Firmware;
        std::vector<QByteArray> Frames;
    };
    // Older modules get only the version and status requests; firmware 7.3 is also asked for the
    // module's name and type.
    const TCase cases[] = {
        {62, {Hex("0707"), Hex("0404")}},
        {73, {Hex("0707"), Hex("0404"), "AT+N?", "AT+T?"}},
    };
    OpenUsb();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Firmware);
        Forget();
        Modem.Firmware = c.Firmware;
        Port->SendReadFwVerAndStatusCmdToModem();
        // The procedure returns while its queue is still running, so the refusals below have to be
        // provoked before the wait.
        EXPECT_TRUE(Port->IsDeviceBusy());
        // Refused while the queue runs; SendCmd writes no row.
        Port->SendCmd(1, -1);
        EXPECT_EQ(Errors, std::vector<TCommandSendError>{csErr_DeviceBusy});
        EXPECT_TRUE(Rows("Err").isEmpty());
        Port->SendReadFwVerAndStatusCmdToModem();
        ASSERT_TRUE(WaitRest());

        EXPECT_EQ(FramesOn(UsbPath), c.Frames);
        // Six items are queued for both firmwares, because the version is not known until the
        // first answer. For 6.2 the name and type steps are passed over.
        EXPECT_EQ(Starts, std::vector<int>{6});
        EXPECT_EQ(Ends, std::vector<bool>{true});
        // One refusal comes from SendCmd and one from the second call of the procedure; neither
        // disturbs the running queue, which still ends well.
        EXPECT_EQ(Errors, (std::vector<TCommandSendError>{csErr_DeviceBusy, csErr_DeviceBusy}));
        EXPECT_EQ(Port->FWVersionInStr(), QString::number(c.Firmware / 10) + "." + QString::number(c.Firmware % 10));
        EXPECT_EQ(Port->CommandListIndex(), -1);
        EXPECT_EQ(Port->CommandList()->Count(), 0);
        EXPECT_EQ(Usb->Settings().ToString(), "1200 8O1 rts-toggle") << "the user set is back";
    }
    // These values come from the last round, the only one in which the module was asked for them.
    EXPECT_EQ(Port->BluetoothModuleAdditionalName(), "Tank-3");
    EXPECT_EQ(Port->BTModulAdditionalConfigSettings()->BluetoothModulType(), "BT-SPP");
}

TEST_F(MUT847CommandQueueTest, EmptyOrRefusedQueuesDoNotStart)
{
    OpenUsb();
    // With nothing in the list there is nothing to start, and the call says so by returning false.
    EXPECT_FALSE(Port->StartCommandList());

    // A first step that hands over no frame: no start, no end, the items stay.
    int ends = 0;
    // A step returns whether it handed over a frame. False in the first step means no answer will
    // ever come to move the queue on.
    List()->AddNewCmdItem(1, [] { return false; });
    List()->AddNewEndItem(0, [&] { return ++ends; });
    EXPECT_FALSE(Port->StartCommandList());
    EXPECT_FALSE(Port->CommandListProcessing());
    EXPECT_EQ(List()->Count(), 2);
    EXPECT_TRUE(Starts.empty());
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(FramesOn(UsbPath).empty());

    // Not while a command runs.
    Port->ClearCommandList();
    AddStatus();
    // A single command occupies the port just as a queue does. It raises no end event of its own,
    // so the list of ends stays empty.
    Port->SendReadFwVersionCmdToModem();
    EXPECT_FALSE(Port->StartCommandList());
    ASSERT_TRUE(WaitRest());
    EXPECT_TRUE(Ends.empty());
}

TEST_F(MUT847CommandQueueTest, HowAQueueEnds)
{
    struct TCase
    {
        const char* Name;
        std::function<void(MUT847CommandQueueTest&)> Build;
        std::vector<QByteArray> Frames;
        std::vector<bool> Ends;
        std::vector<TCommandSendError> Errors;
        bool EndStepRan;
    };
    // Static, so that the closing step can count without capturing anything; the loop below sets
    // it back to zero for each case.
    static int endCalls = 0;
    auto endStep = [](MUT847CommandQueueTest& t) { t.List()->AddNewEndItem(0, [] { return ++endCalls; }); };
    const TCase cases[] = {
        {"a control step stops at once; the closing step still runs",
         [&](MUT847CommandQueueTest& t) {
             t.AddStatus();
             // A control step sends nothing and steers by its result: -1 stops the queue, a
             // positive number skips that many steps. The version request after it never goes out.
             t.List()->AddNewControlItem(0, [] { return -1; });
             t.AddVersion();
             endStep(t);
         },
         {Hex("0404")},
         {false},
         {},
         true},
        {"a control step skips one step",
         [&](MUT847CommandQueueTest& t) {
             t.AddStatus();
             t.List()->AddNewControlItem(0, [] { return 1; });
             // The skipped step gets no answer, so it is preset as successful; the queue is
             // expected to end with true.
             t.AddVersion()->SetErrorCode(0);
             t.AddStatus();
             endStep(t);
         },
         {Hex("0404"), Hex("0404")},
         {true},
         {},
         true},
        {"an unanswered step is given up and the next one runs",
         [&](MUT847CommandQueueTest& t) {
             // The modem is silenced inside the step, so the change takes effect exactly when this
             // request goes out. The status frame appears four times, the first attempt and three
             // repeats, before the queue moves on.
             t.List()->AddNewCmdItem(1, [&t] {
                 t.Modem.Silent = true;
                 return t.Port->CommandEngine()->SendCMDGetStatus();
             });
             t.List()->AddNewCmdItem(2, [&t] {
                 t.Modem.Silent = false;
                 return t.Port->CommandEngine()->SendCMDReadFWVersion();
             });
             endStep(t);
         },
         {Hex("0404"), Hex("0404"), Hex("0404"), Hex("0404"), Hex("0707")},
         {false},
         {},
         true},
        {"a modem error ends the queue; a closing step may still send",
         [&](MUT847CommandQueueTest& t) {
             // The modem answers, but with an error. Unlike silence, this raises an error event
             // and drops the remaining command steps: the one version request among the frames
             // comes from the closing step.
             t.List()->AddNewCmdItem(1, [&t] {
                 t.Modem.ErrorBits = 0x04;
                 return t.Port->CommandEngine()->SendCMDGetStatus();
             });
             t.AddVersion();
             t.List()->AddNewEndItem(
                 0, {},
                 [&t] {
                     // Clears the error first, so that the closing step's own command is answered
                     // normally.
                     t.Modem.ErrorBits = 0;
                     return Integer(0);
                 },
                 [&t] { return t.Port->CommandEngine()->SendCMDReadFWVersion(); });
         },
         // The closing step's command is the last item: the queue ends with its event while it completes.
         {Hex("0404"), Hex("0707")},
         {false},
         {csErr_DevAnsweredErrorSeeErrorCode},
         false},
        {"a closing step that sends before later ones leaves them and the end event out",
         [&](MUT847CommandQueueTest& t) {
             t.AddStatus();
             t.List()->AddNewControlItem(0, [] { return -1; });
             // This closing step hands over a frame in the middle of the closing phase. The one
             // after it does not run, and no end event is raised.
             t.List()->AddNewEndItem(
                 0, {}, [] { return 0; }, [&t] { return t.Port->CommandEngine()->SendCMDReadFWVersion(); });
             endStep(t);
         },
         {Hex("0404"), Hex("0707")},
         {},
         {},
         false},
    };
    OpenUsb();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Forget();
        endCalls = 0;
        // Cases leave the modem silent or reporting errors, so it goes back to its defaults before
        // the next one is built.
        Modem = TScriptedModem{};
        Port->ClearCommandList();
        c.Build(*this);
        EXPECT_TRUE(Port->StartCommandList());
        ASSERT_TRUE(WaitRest());
        EXPECT_EQ(FramesOn(UsbPath), c.Frames);
        EXPECT_EQ(Ends, c.Ends);
        EXPECT_EQ(Errors, c.Errors);
        EXPECT_EQ(endCalls > 0, c.EndStepRan);
        // However the queue ended, the engine must be idle and command mode off, or the next case
        // could not start.
        EXPECT_EQ(Port->CommandEngineState(), cmest_Idle);
        EXPECT_FALSE(Port->CommandModeActive());
    }
}

TEST_F(MUT847CommandQueueTest, NoAnswerIsLoggedWithoutAnErrorEvent)
{
    OpenUsb();
    Modem.Silent = true;
    AddStatus()->SetErrorCode(0); // preset as successful: an unanswered step still counts as failed
    ASSERT_TRUE(Port->StartCommandList());
    ASSERT_TRUE(WaitRest());
    // One row for the whole step, although the request was repeated.
    EXPECT_EQ(Rows("Err"), QStringList{"No answer!"});
    EXPECT_TRUE(Errors.empty());
    EXPECT_EQ(Ends, std::vector<bool>{false});
}

TEST_F(MUT847CommandQueueTest, TheEndEventFindsThePortFreeForTheNextProcedure)
{
    OpenUsb();
    int runs = 0;
    OnEnd = [&](bool) {
        // Starts the next procedure from inside the end event, twice. This works only if the port
        // is already free when the event is raised.
        if (++runs < 3) {
            EXPECT_FALSE(Port->IsDeviceBusy());
            Port->SendReadFwVerAndStatusCmdToModem();
        }
    };
    Port->SendReadFwVerAndStatusCmdToModem();
    // The count is awaited first, so that the wait for rest concerns the third run and not a gap
    // between two runs.
    ASSERT_TRUE(WaitFor([&] { return runs == 3; }));
    ASSERT_TRUE(WaitRest());
    EXPECT_EQ(Ends, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(FramesOn(UsbPath).size(), 6u);
    EXPECT_TRUE(Errors.empty());
}

TEST_F(MUT847CommandQueueTest, ProgressEventsFollowTheSteps)
{
    OpenUsb();
    Modem.Firmware = 73;
    std::vector<int> indexAtFrame;
    // Notes which item is current each time a frame goes out, which ties the frames to their
    // places in the queue.
    Port->OnCommandEngineStateChanged = [&](TObject*, TCommandEngineState s) {
        if (s == cmest_Tx)
            indexAtFrame.push_back(Port->CommandListIndex());
    };
    Port->SendReadFwVerAndStatusCmdToModem();
    ASSERT_TRUE(WaitRest());
    EXPECT_EQ(Steps, (std::vector<int>{1, 2, 3, 4, 5}));
    // Items 2 and 4 are missing because they send nothing; the frames belong to version, status,
    // name and type.
    EXPECT_EQ(indexAtFrame, (std::vector<int>{0, 1, 3, 5}));
}

TEST_F(MUT847CommandQueueTest, AnAnswerWithinTheDTRHoldIsTakenAfterTheWrite)
{
    // The gap ends before DTR drops after the frame: the answer is processed once the write is over, and the
    // next step's frame is not refused as busy.
    Port->SetCommandGapTime(10);
    OpenUsb();
    for (int run = 0; run < 3; ++run) {
        Port->SendReadFwVerAndStatusCmdToModem();
        ASSERT_TRUE(WaitRest());
    }
    EXPECT_EQ(Ends, (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(Errors.empty());
    // Two frames in each of three runs; a refused or repeated frame would change the number.
    EXPECT_EQ(FramesOn(UsbPath).size(), 6u);
}

TEST_F(MUT847CommandQueueTest, ReadingVersionAndStatusAfterTheOpen)
{
    // Both options are set, but only the reading frames go out: reading takes precedence, and no
    // settings are sent to the modem.
    Port->SetCommandSendSettings({CmdSendSet_ReadFWVerAndStatusAfterOpen, CmdSendSet_SendSettingsAfterOpen});
    OpenUsb();
    ASSERT_TRUE(WaitRest());
    EXPECT_EQ(FramesOn(UsbPath), (std::vector<QByteArray>{Hex("0707"), Hex("0404")}));
    EXPECT_EQ(Ends, std::vector<bool>{true});
}

TEST_F(MUT847CommandQueueTest, SendAllSettingsAddsTheModuleNameWhenItChanged)
{
    OpenUsb();
    // By the engine's encoding 0x05 is HART (0x01) plus Bluetooth on (0x04). It has to be read
    // first, as the port learns from it that a module is present.
    Modem.Config = 0x05;
    Port->SendReadFwVerAndStatusCmdToModem();
    ASSERT_TRUE(WaitRest());
    ASSERT_TRUE(Port->IsBluetoothModulPresent());

    // The order matters: the first round runs with the name as it was read, the second after it
    // was changed.
    for (bool renamed : {false, true}) {
        SCOPED_TRACE(renamed);
        Forget();
        if (renamed)
            Port->SetBluetoothModuleAdditionalName(QStringLiteral("Silo-1"));
        Port->SendAllSettingsWithBTMASettingsToModem();
        ASSERT_TRUE(WaitRest());
        const std::vector<QByteArray> frames = FramesOn(UsbPath);
        // Must stop the test on a mismatch, because front() and back() below need a frame to look
        // at.
        ASSERT_EQ(frames.size(), renamed ? 2u : 1u);
        EXPECT_EQ(frames.front(), Hex("0505"));
        if (renamed) {
            EXPECT_EQ(frames.back(), "AT+N=Silo-1");
        }
        // The name goes out as a second step of the same queue, so there is one end event with or
        // without it.
        EXPECT_EQ(Ends.size(), 1u);
    }
}

} // namespace MUT847CommandQueueTestFile
