// TBaseHARTNetwork: the recording scheduler. A recording reads one device again and again with the batch
// its driver prepares for recording. A normal recording holds the network; a silent background recording
// uses it only while nothing else does: any other operation suspends it, and an idle checker resumes it
// after 10 s without other traffic. A recording whose port goes is held: it reads nothing, and its cycle
// starts anew once the port is back.
#include "hart/BaseHARTNetwork.h"

#include "hart/HARTGeneric.h"
#include "hart/HARTNetworkDeviceObject.h"
#include "platform/SysUtils.h"
#include "transport/ComEngine.h"

#include <QCoreApplication>

namespace {

// RecordingReceived looks for this type ID together with response code 32 and no communication
// error, and treats the three together as a device locked by its manual menu.
constexpr Word TM450DeviceType = 236;
constexpr Byte ResponseBusy = 32;
constexpr int IdleCheckerIntervalMs = 1000;

// A handler may rebind or clear its own event while it runs: it is called from a copy.
template <class TEvent, class... TArgs>
void Raise(const TEvent& Event, TArgs&&... Args)
{
    if (!Event)
        return;
    const TEvent handler = Event;
    handler(std::forward<TArgs>(Args)...);
}

const QString TextRemoteLocked =
    QStringLiteral("Remote mode locked by manual menu!\r\nPlease exit from the device's manual menu\r\nand try again!");

} // namespace

// ---------------------------------------------------------------------------------------------------------
// TRecordingCmdList

TBatchListItem* TRecordingCmdList::AddNewCmdItem()
{
    FItemList.emplace_back();
    return &FItemList.back();
}

const TBatchListItem* TRecordingCmdList::GetItem(Integer aItemIndex) const
{
    // An index outside the list gives null, not an error. RecordingExamine relies on this to
    // notice an empty list or a cursor past the end.
    return aItemIndex >= 0 && aItemIndex < GetCount() ? &FItemList[size_t(aItemIndex)] : nullptr;
}

void TRecordingCmdList::SetItem(Integer aItemIndex, const TBatchListItem& aItem)
{
    if (aItemIndex >= 0 && aItemIndex < GetCount())
        FItemList[size_t(aItemIndex)] = aItem;
}

// ---------------------------------------------------------------------------------------------------------
// Starting

QString TBaseHARTNetwork::RecordingDeviceText() const
{
    // The index is checked against the current device list, which may have changed since the
    // recording started. A device that is gone gives a placeholder, so that log lines can still be
    // written.
    const THART_Generic* driver = FRecordingDevIndexID >= 0 && FRecordingDevIndexID < GetDeviceCount()
                                      ? GetDevice(Byte(FRecordingDevIndexID))
                                      : nullptr;
    if (!driver)
        return QStringLiteral("[Device: ?]");
    const TDeviceIdentData* ident = driver->DeviceIdentData();
    return Format(QStringLiteral("[Device: %0.2x.%0.2x.%0.6x]"),
                  {int(ident->FactoryID()), int(ident->TypeID()), ident->DevID()});
}

// The state is stored before the event, so a handler already sees the new one. The stored value
// also steers the code: StartRecordingStartTrigger reads it to tell whether the recording still
// waits. A handler may end the recording, which is why callers test FRecordingProgress again
// before they go on.
void TBaseHARTNetwork::RecordingProgress(TRecordingState State, Integer Cmd)
{
    FRecordingState = State;
    Raise(OnRecordingProgress, this, FRecordingDevIndexID, Cmd, State, FRecordingMode);
}

// Common first part of both ways to start. It resets the recording's fields, copies the driver's
// batch and, for a normal recording, takes the transport. FRecordingProgress is set last, so a
// false result leaves no recording running and callers need not call EndRecording.
bool TBaseHARTNetwork::PrepareRecording(Integer aRecordingMode, Integer aRecordingOptions, Integer aDevIndexID)
{
    if (FRecordingProgress)
        return false;
    THARTNetworkDeviceObject* device =
        aDevIndexID >= 0 && aDevIndexID < GetDeviceCount() ? GetDevice_(Byte(aDevIndexID)) : nullptr;
    THART_Generic* driver = device ? device->DeviceHARTEngine() : nullptr;
    if (!driver || !device->IsDeviceHasRecordingMode() || (aRecordingMode != 0 && aRecordingMode != 1))
        return false;
    // Reached only when the device, its driver and the mode have been accepted, so a start refused
    // for one of these leaves auto repeat as it was.
    EndAutoRepeatMode();
    FRecordingState = rec_stat_NotDefined;
    FRecordingStatus = rstatus_NotDefined;
    FRecordingStatusBeforeSuspend = rstatus_NotDefined;
    FRecordingMode = aRecordingMode;
    FRecordingOptions = aRecordingOptions;
    FRecordingDevIndexID = aDevIndexID;
    FRecordingCmdIndex = 0;
    FRecordingStopRequest = false;
    FRecordingFirstCycleEnd = false;
    FRecordingSuspended = false;
    FRecordingProgressReally = false;
    // The recording keeps its own copy, so that the driver is free for other batches meanwhile.
    driver->PrepareRecordingCMDBatch(aRecordingMode, aRecordingOptions);
    FRecordingCmdList.Clear();
    for (int i = 0; i < driver->BatchList().Count(); ++i)
        *FRecordingCmdList.AddNewCmdItem() = *driver->BatchList().Items(i);
    driver->ClearBatchList();
    if (FRecordingCmdList.GetCount() == 0)
        return false;
    // Only a normal recording binds the transport here, because it holds the network from the
    // start. A silent one binds in RunRecordingCycle, each time it gets the network. If the
    // leading control step refuses, the idle handlers are bound again so that the transport does
    // not stay with a recording that never began.
    if (aRecordingMode == 0) {
        BindTransport(ntu_Recording, FRecordingMaxErrRetry);
        if (!RecordingCycleStartControl()) {
            FRecordingCmdList.Clear();
            BindIdleHandlers();
            return false;
        }
    }
    FRecordingProgress = true;
    return true;
}

// Runs the control step under the cursor, if there is one, before a cycle may begin. Any result
// other than passing one or two items refuses the cycle. The cursor is left behind the control
// step, so RecordingExamine does not run that step a second time.
bool TBaseHARTNetwork::RecordingCycleStartControl()
{
    const TBatchListItem* item = FRecordingCmdList.GetItem(FRecordingCmdIndex);
    if (!item || item->Kind() != bsk_Control)
        return true;
    const TControlAndAnswerFnc control = item->ControlAndAnswerFnc;
    const Byte result = control();
    if (result != bcc_PassThis && result != bcc_PassThisAndNext)
        return false;
    // The result code itself serves as the step width. Unlike RecordingStepCmd, a step past the
    // last item does not wrap to the start but refuses the cycle.
    const Integer next = Integer(FRecordingCmdIndex) + result;
    if (next >= FRecordingCmdList.GetCount())
        return false;
    FRecordingCmdIndex = Byte(next);
    return true;
}

// While a recording runs, true is returned and the arguments are not looked at, even if they name
// another device or mode.
bool TBaseHARTNetwork::StartRecordingNow(Integer aRecordingMode, Integer aRecordingOptions, Integer aDevIndexID)
{
    if (FRecordingProgress)
        return true;
    if (!PrepareRecording(aRecordingMode, aRecordingOptions, aDevIndexID))
        return false;
    if (aRecordingMode == 1) {
        // Must be set before RunOrSuspendSilentRecording, which saves this status as the one to
        // restore after a suspension.
        FRecordingStatus = rstatus_SilentNow;
        RecordingProgress(rec_stat_StartSilentBackgroundMode, 0);
        AddLog(QStringLiteral("SYS"),
               QCoreApplication::translate("TBaseHARTNetwork", "Start recording (Silent Backgroung Mode)... ")
                   + RecordingDeviceText());
        Raise(OnRecordingStart, this, 1);
        return RunOrSuspendSilentRecording();
    }
    FRecordingStatus = rstatus_NormalNow;
    RecordingProgress(rec_stat_StartNormalMode, 0);
    SetSystemStatus(sys_stat_RecordingNormalMode);
    AddLog(QStringLiteral("SYS"), QCoreApplication::translate("TBaseHARTNetwork", "Start recording (Normal Mode)... ")
                                      + RecordingDeviceText());
    Raise(OnRecordingStart, this, 0);
    SendRecordingRequestAtCursor();
    return true;
}

// Prepares the recording but sends nothing: StartRecordingStartTrigger starts the reading later.
// Until then FRecordingProgressReally stays false, so StopRecording can end the recording at once
// without waiting for an answer.
bool TBaseHARTNetwork::StartRecordingAndWaitStartTrigger(Integer aRecordingMode, Integer aRecordingOptions,
                                                         Integer aDevIndexID)
{
    if (FRecordingProgress)
        return true;
    if (!PrepareRecording(aRecordingMode, aRecordingOptions, aDevIndexID))
        return false;
    if (aRecordingMode == 1) {
        // A silent recording leaves the system status alone while it waits, so other operations
        // can use the network until the start time.
        FRecordingStatus = rstatus_SilentWaitStartTime;
        AddLog(QStringLiteral("SYS"),
               QCoreApplication::translate("TBaseHARTNetwork",
                                           "Start recording (Silent Backgroung Mode) - Wait start date! ")
                   + RecordingDeviceText());
        Raise(OnRecordingStartButWaitStartTriggerSignal, this, 1);
        RecordingProgress(rec_stat_SilentModeWaitStartTrigger, 0);
        return true;
    }
    FRecordingStatus = rstatus_NormalWaitStartTime;
    // The network is held while the recording waits.
    SetSystemStatus(sys_stat_RecordingNormalMode);
    AddLog(QStringLiteral("SYS"),
           QCoreApplication::translate("TBaseHARTNetwork", "Start recording (Normal Mode) - Wait start date! ")
               + RecordingDeviceText());
    Raise(OnRecordingStartButWaitStartTriggerSignal, this, 0);
    RecordingProgress(rec_stat_NormalModeWaitStartTrigger, 0);
    return true;
}

// Starts the reading of a recording that waits. A trigger that names another device, or comes when
// the last reported state is none of the three below, is not ignored: it ends the recording and
// returns false.
bool TBaseHARTNetwork::StartRecordingStartTrigger(Integer aDevIndexID)
{
    if (!FRecordingProgress)
        return false;
    // Suspended counts as waiting because another operation may have suspended a silent recording
    // before its start time, which replaces the reported waiting state.
    const bool waiting = FRecordingState == rec_stat_NormalModeWaitStartTrigger
                         || FRecordingState == rec_stat_SilentModeWaitStartTrigger
                         || FRecordingState == rec_stat_Suspended;
    if (aDevIndexID != FRecordingDevIndexID || !waiting) {
        EndRecording(false);
        return false;
    }
    if (FRecordingMode == 1) {
        FRecordingStatus = rstatus_SilentStartAtTime;
        RecordingProgress(rec_stat_StartSilentBackgroundMode, 0);
        AddLog(QStringLiteral("SYS"),
               QCoreApplication::translate("TBaseHARTNetwork",
                                           "Start recording (Silent Backgroung Mode) - Timer triggered! ")
                   + RecordingDeviceText());
        Raise(OnRecordingStart, this, 1);
        return RunOrSuspendSilentRecording();
    }
    FRecordingStatus = rstatus_NormalStartAtTime;
    RecordingProgress(rec_stat_StartNormalMode, 0);
    SetSystemStatus(sys_stat_RecordingNormalMode);
    AddLog(QStringLiteral("SYS"),
           QCoreApplication::translate("TBaseHARTNetwork", "Start recording (Normal Mode) - Timer triggered! ")
               + RecordingDeviceText());
    Raise(OnRecordingStart, this, 0);
    SendRecordingRequestAtCursor();
    return true;
}

// Gives a silent recording the network or parks it as suspended. True means the recording lives on
// in either case; false means that a handler has ended it meanwhile.
bool TBaseHARTNetwork::RunOrSuspendSilentRecording()
{
    if (!FRecordingProgress)
        return false;
    // With suspend mode switched off, the recording takes the network whatever the system status
    // is; only a lost port still parks it. FRecordingSuspended may be set already, from a
    // suspension during the wait for the start time.
    if (FRecordingLinkLost || (FRecordingEnabledSuspendMode && (FSystemStatus != sys_stat_IDLE || FRecordingSuspended))) {
        FRecordingSuspended = true;
        // ResumeSuspendedRecording puts this status back. It is saved here as well as in
        // SuspendRecording, because a suspension during the wait does not save one.
        FRecordingStatusBeforeSuspend = FRecordingStatus;
        FRecordingStatus = rstatus_Suspended;
        RecordingProgress(FRecordingLinkLost ? rec_stat_LinkLost : rec_stat_Suspended, 0);
        if (!FAutoStartIDLECheckTimerTempDisabled)
            StartRecordingIDLEChecker();
        return true;
    }
    SetSystemStatus(sys_stat_RecordingSilentMode);
    FRecordingCmdIndex = 0;
    RunRecordingCycle();
    return true;
}

// Begins the first cycle of a normal recording. It neither binds the transport nor resets the
// cursor: PrepareRecording has bound it and moved the cursor past a leading control step, which
// would run twice if the cursor went back to 0.
void TBaseHARTNetwork::SendRecordingRequestAtCursor()
{
    FRecordingProgressReally = true;
    // Without a port nothing goes out: the cycle begins when the port is back.
    if (FRecordingLinkLost)
        return;
    RecordingCycleBegins();
    if (!FRecordingProgress)
        return;
    RecordingExamine();
}

// Begins a cycle after a silent start, a suspension or a lost port. The transport is bound anew
// because it may have been given away in between, and the leading control step runs again. Callers
// set the cursor to 0 first.
void TBaseHARTNetwork::RunRecordingCycle()
{
    if (FRecordingLinkLost)
        return;
    BindTransport(ntu_Recording, FRecordingMaxErrRetry);
    if (!RecordingCycleStartControl()) {
        FRecordingCmdList.Clear();
        EndRecording(false);
        return;
    }
    FRecordingProgressReally = true;
    if (FRecordingStopRequest) {
        EndRecording(false);
        return;
    }
    RecordingCycleBegins();
    if (!FRecordingProgress)
        return;
    RecordingExamine();
}

// ---------------------------------------------------------------------------------------------------------
// Walking the copy

void TBaseHARTNetwork::RecordingCycleComplete()
{
    // Reports the end of one cycle and the start of the next, with the first-cycle event between
    // them once per recording. It sends nothing and does not move the cursor: callers set it to 0
    // before the call and go on with RecordingExamine. Each handler may end the recording, so the
    // later events are then left out.
    Raise(OnRecordingCycleEnd, this);
    if (!FRecordingProgress)
        return;
    if (!FRecordingFirstCycleEnd) {
        FRecordingFirstCycleEnd = true;
        Raise(OnRecordingFirstCycleEnd, this);
        if (!FRecordingProgress)
            return;
    }
    RecordingCycleBegins();
}

void TBaseHARTNetwork::RecordingCycleBegins()
{
    Raise(OnRecordingCycleStart, this);
}

// Moves the cursor forward, or back to 0 when the step leaves the list. With five items, step 1
// from item 4 gives 5 and wraps; step 2 from item 4 gives 6 and also lands on 0, not on 1. The
// wrap raises the cycle events, so the recording may be over on return.
void TBaseHARTNetwork::RecordingStepCmd(Integer aSteps)
{
    const Integer next = Integer(FRecordingCmdIndex) + aSteps;
    if (next >= FRecordingCmdList.GetCount()) {
        FRecordingCmdIndex = 0;
        RecordingCycleComplete();
        return;
    }
    FRecordingCmdIndex = Byte(next);
}

// Finds where to go on when the rest of a group is skipped, or gives BatchNoStep when the cycle
// must start again. Take request 0, separator 1, requests 2 and 3, separator 4: from 0 the walk
// goes to 2. From 2 it goes to 3 after an error, but a control jump gives BatchNoStep. From 3 both
// give BatchNoStep.
Byte TBaseHARTNetwork::RecordingNextGroupIndex(Byte aCursor, bool aAfterError) const
{
    const Integer count = FRecordingCmdList.GetCount();
    if (Integer(aCursor) >= count - 1)
        return BatchNoStep;
    for (Integer i = aCursor + 1; i < count; ++i) {
        const TBatchListItem* item = FRecordingCmdList.GetItem(i);
        if (item->Kind() != bsk_Separator)
            continue;
        // A jump to the next group calls the function of the separator it meets and ignores the
        // result. RecordingExamine, which walks over separators one by one, does not call it.
        const TControlAndAnswerFnc separator = item->SeparatorCFnc;
        separator();
        // After an error, a separator that closes the batch marks its group and the walk goes on with the
        // group's next request. A control step that jumps asks to leave the group: the cycle starts again.
        if (i == count - 1)
            return !aAfterError || i == aCursor + 1 ? BatchNoStep : Byte(aCursor + 1);
        return Byte(i + 1);
    }
    // No separator follows, so there is no group to leave and the walk simply takes the next item.
    return Byte(aCursor + 1);
}

// Walks from the cursor over control steps and separators until a request goes out, then returns.
// The walk continues when the answer or error arrives, through RecordingNextStep or
// RecordingNextGroupStep. Callers may call it after a step that ended the recording: the loop
// condition then stops it at once.
void TBaseHARTNetwork::RecordingExamine()
{
    const Integer count = FRecordingCmdList.GetCount();
    // Every item may be passed once per cycle; a walk that finds nothing to send in two rounds ends.
    const int limit = 2 * count + 4;
    for (int guard = 0; FRecordingProgress; ++guard) {
        if (guard > limit) {
            AddLog(QStringLiteral("ERR"),
                   QCoreApplication::translate("TBaseHARTNetwork", "The recording batch has nothing to send. ")
                       + RecordingDeviceText());
            EndRecording(true);
            return;
        }
        const TBatchListItem* item = FRecordingCmdList.GetItem(FRecordingCmdIndex);
        if (!item) {
            // An empty list cannot be walked, so the recording ends. With a filled list, a missing
            // item only means that the cursor stands past the end, and a new cycle starts.
            if (count == 0) {
                EndRecording(false);
                return;
            }
            FRecordingCmdIndex = 0;
            RecordingCycleComplete();
            continue;
        }
        switch (item->Kind()) {
        case bsk_Control: {
            // Copied out of the item first, because the function may end the recording, and
            // EndRecording clears the list that holds the item.
            const TControlAndAnswerFnc control = item->ControlAndAnswerFnc;
            const Byte result = control();
            if (!FRecordingProgress)
                return;
            switch (result) {
            case bcc_EndBatch: EndRecording(false); return;
            case bcc_PassThis: RecordingStepCmd(1); continue;
            case bcc_PassThisAndNext: RecordingStepCmd(2); continue;
            case bcc_NextGroup: {
                const Byte next = RecordingNextGroupIndex(FRecordingCmdIndex, false);
                if (next == BatchNoStep || next >= count) {
                    FRecordingCmdIndex = 0;
                    RecordingCycleComplete();
                } else {
                    FRecordingCmdIndex = next;
                }
                continue;
            }
            default: {
                // A batch that no longer says how to go on would hold the network for ever: the recording
                // ends and says so.
                const QString text =
                    Format(QStringLiteral("The recording batch gave the unknown step code %d."), {int(result)});
                // The text is written before EndRecording, which resets the device index that
                // RecordingDeviceText uses.
                AddLog(QStringLiteral("ERR"), text + QLatin1Char(' ') + RecordingDeviceText());
                const TRecordingErrorEvent onError = OnRecordingError;
                EndRecording(true);
                Raise(onError, this, text);
                return;
            }
            }
        }
        case bsk_Separator: RecordingStepCmd(1); continue;
        case bsk_Request: {
            THART_Generic* driver = GetDevice(Byte(FRecordingDevIndexID));
            if (!driver) {
                EndRecording(true);
                return;
            }
            // Comes before the query, so that OutgoingFrameReady below speaks for this query and
            // not for an earlier request.
            DropStaleRequest(driver);
            const TQueryFnc query = item->QueryFnc;
            // The return value is not used here; whether a frame is ready decides.
            // RecordingNextStep is stricter and wants both.
            query();
            if (!FRecordingProgress)
                return;
            if (!driver->OutgoingFrameReady()) {
                // Nothing to send this time: passed like a control result 1.
                RecordingStepCmd(1);
                continue;
            }
            // The cursor stays on this item while the answer is awaited, because RecordingNextStep
            // needs the item's IndexFnc to see whether the same request must go out again.
            RecordingSendCurrent();
            return;
        }
        default: RecordingStepCmd(1); continue;
        }
    }
}

void TBaseHARTNetwork::RecordingSendCurrent()
{
    THART_Generic* driver = GetDevice(Byte(FRecordingDevIndexID));
    if (!driver)
        return;
    // Kept because a request that gets no answer leaves no received command to report.
    // RecordingComError and EndRecording report this number instead.
    FRecordingSentCmd = Byte(driver->CmdTransmitted());
    RecordingProgress(rec_stat_CmdQwery, FRecordingSentCmd);
    SendDeviceFrame(Byte(FRecordingDevIndexID));
}

// Goes on after a good answer. An item with an IndexFnc may be sent several times: while that
// function does not return BatchIndexFinished, its query runs again and the cursor stays. If it
// says so only on the third call, the item goes out three times, once from RecordingExamine and
// twice from here, before the cursor moves.
void TBaseHARTNetwork::RecordingNextStep()
{
    if (FRecordingCmdList.GetCount() == 0) {
        EndRecording(false);
        return;
    }
    const TBatchListItem* item = FRecordingCmdList.GetItem(FRecordingCmdIndex);
    if (item && item->IndexFnc) {
        const TIndexFnc index = item->IndexFnc;
        const TQueryFnc query = item->QueryFnc;
        if (index() != BatchIndexFinished) {
            THART_Generic* driver = GetDevice(Byte(FRecordingDevIndexID));
            DropStaleRequest(driver);
            // If the repeated query fails or prepares no frame, the item counts as done and the
            // walk moves on.
            if (query && driver && query() && driver->OutgoingFrameReady()) {
                RecordingSendCurrent();
                return;
            }
        }
    }
    RecordingStepCmd(1);
    RecordingExamine();
}

// Goes on after a failed request by leaving its group, since the group's later requests may not be
// worth sending without it. Without a further group the cycle is reported as complete and starts
// again, so one failing device answer does not end the recording.
void TBaseHARTNetwork::RecordingNextGroupStep()
{
    const Integer count = FRecordingCmdList.GetCount();
    if (count == 0) {
        EndRecording(false);
        return;
    }
    const Byte next = RecordingNextGroupIndex(FRecordingCmdIndex, true);
    if (next == BatchNoStep || next >= count) {
        FRecordingCmdIndex = 0;
        RecordingCycleComplete();
    } else {
        FRecordingCmdIndex = next;
    }
    RecordingExamine();
}

// ---------------------------------------------------------------------------------------------------------
// Answers and errors

void TBaseHARTNetwork::RecordingReceived(const Byte* Buffer, int Count)
{
    // Handles an answer to the recording's request. It is processed first, then dropped if it
    // belongs to no request, then checked for a locked remote mode, and only after that taken as
    // good or bad. Handlers run between these steps, hence the repeated tests of
    // FRecordingProgress.
    THARTNetworkDeviceObject* device = FRecordingDevIndexID >= 0 && FRecordingDevIndexID < GetDeviceCount()
                                           ? GetDevice_(Byte(FRecordingDevIndexID))
                                           : nullptr;
    THART_Generic* driver = device ? device->DeviceHARTEngine() : nullptr;
    if (!driver) {
        // The recorded device has gone from the list: nothing is left to record.
        EndRecording(true);
        return;
    }
    const TComError result = driver->Process(Buffer, Count);
    LogProcessResult(result, driver);
    // An answer that is not for the request changes nothing: the cursor stays and the real answer
    // is still awaited.
    if (!FRecordingProgress || PassedOverAnswerNotForRequest(driver, false))
        return;
    CountAnswer(result, driver);
    const THART_ResponsesCode_ErrorStatus codes = driver->LastResponseCodes();
    // Response code 32 counts only without a communication error, and only for this device type.
    // For other types a busy answer is treated like any other answer.
    const bool busyTM450 = driver->DeviceIdentData()->TypeID() == TM450DeviceType && codes.ResponsesCMD == ResponseBusy
                           && codes.Com_Error == 0;
    if (device->RemoteModeLockedByManualMenu() || busyTM450) {
        // Those who bound the error hear it even when the end of the recording unbound them.
        const TRecordingErrorEvent onError = OnRecordingError;
        EndRecording(true);
        Raise(onError, this, TextRemoteLocked);
        RaiseDeviceFrameError(driver);
        return;
    }
    if (result == cerr_OK) {
        RecordingProgress(rec_stat_CmdAnswer, Integer(driver->CmdReceived()));
        RaiseDeviceChanged(driver);
        if (!FRecordingProgress)
            return;
        // Here a normal recording that was asked to stop ends, once its outstanding answer is in.
        // A suspended recording reports the answer but sends nothing more; it resumes with a new
        // cycle.
        if (FRecordingStopRequest)
            EndRecording(false);
        else if (!FRecordingSuspended)
            RecordingNextStep();
        return;
    }
    RecordingProgress(rec_stat_CmdAnswerButError, Integer(driver->CmdReceived()));
    RaiseDeviceFrameError(driver);
    if (!FRecordingProgress)
        return;
    const THART_FRAMERROR error = driver->GetLastFrameError();
    // Only an answer damaged on the way is worth asking for again with the same frame. With a
    // limit of 3, the frame is sent again while the engine reports 0, 1 or 2 resends; at 3 the
    // walk goes to the next group, as it does at once for other errors.
    const bool damaged = error == hferr_CRC || error == hferr_LEN || codes.Com_Error != 0;
    if (damaged && FComEngine && FComEngine->GetReSendLastFrameNum() < FRecordingReSendMaxRetryNum) {
        if (FRecordingStopRequest)
            EndRecording(false);
        else if (!FRecordingSuspended)
            ResendLastFrameTo(driver);
        return;
    }
    if (FRecordingStopRequest)
        EndRecording(false);
    else if (!FRecordingSuspended)
        RecordingNextGroupStep();
}

void TBaseHARTNetwork::RecordingComError(const QString& ErrorStr, TComErrorKind Kind)
{
    if (!FRecordingProgress)
        return;
    // Without a port nothing further can go out: the recording is held until the port is back.
    if (Kind == TComErrorKind::NoTransport || Kind == TComErrorKind::PortLost || Kind == TComErrorKind::WriteFailed) {
        HoldRecordingForLostLink();
        return;
    }
    // No answer was received, so the command that was sent is reported.
    RecordingProgress(Kind == TComErrorKind::NoAnswer ? rec_stat_CmdNoAnswer : rec_stat_CmdError, FRecordingSentCmd);
    if (!FRecordingProgress)
        return;
    if (FRecordingStopRequest)
        EndRecording(false);
    else if (!FRecordingSuspended)
        RecordingNextGroupStep();
}

// Handles a request that could not be sent. Apart from a lost port, this ends the recording, while
// RecordingComError would go on with the next group.
void TBaseHARTNetwork::RecordingSendError(const QString& ErrorStr, TComErrorKind Kind)
{
    if (!FRecordingProgress)
        return;
    if (Kind == TComErrorKind::NoTransport || Kind == TComErrorKind::PortLost || Kind == TComErrorKind::WriteFailed) {
        HoldRecordingForLostLink();
        return;
    }
    // Device, mode and handlers are read before EndRecording, which resets the first two to 0 and
    // raises OnRecordingStop, whose handler may unbind the events.
    const Integer device = FRecordingDevIndexID;
    const Integer mode = FRecordingMode;
    const TRecordingProgressEvent onProgress = OnRecordingProgress;
    const TRecordingErrorEvent onError = OnRecordingError;
    EndRecording(false);
    // EndRecording has left the state at idle; the error is set afterwards so that it remains as
    // the last state.
    FRecordingState = rec_stat_CmdError;
    Raise(onProgress, this, device, 0, rec_stat_CmdError, mode);
    Raise(onError, this, ErrorStr);
}

// ---------------------------------------------------------------------------------------------------------
// A lost port

void TBaseHARTNetwork::HoldRecordingForLostLink()
{
    if (!FRecordingProgress || FRecordingLinkLost)
        return;
    // A normal recording asked to stop waits for no answer that cannot come.
    if (FRecordingStopRequest) {
        EndRecording(false);
        return;
    }
    // Set before anything else happens, because StartRecordingIDLEChecker and RunRecordingCycle
    // refuse to work while it is set. A handler called below therefore cannot set the recording
    // going without a port.
    FRecordingLinkLost = true;
    StopRecordingIDLEChecker();
    // The request out gets no answer: it is given up, and the cycle it belonged to with it.
    if (FComEngine && FTransportUse == ntu_Recording) {
        FComEngine->LastFrameDiscard();
        FComEngine->OnComStateChanged = nullptr;
        BindIdleHandlers();
    }
    FRecordingCmdIndex = 0;
    // A silent recording gives the network back as it does to another operation.
    if (FRecordingMode == 1 && !FRecordingSuspended
        && (FRecordingStatus == rstatus_SilentNow || FRecordingStatus == rstatus_SilentStartAtTime)) {
        FRecordingSuspended = true;
        FRecordingStatusBeforeSuspend = FRecordingStatus;
        FRecordingStatus = rstatus_Suspended;
    }
    // A normal recording keeps its system status while it is held, so the network stays reserved
    // for it until the port is back.
    if (FSystemStatus == sys_stat_RecordingSilentMode)
        SetSystemStatus(sys_stat_IDLE);
    AddLog(QStringLiteral("SYS"),
           QCoreApplication::translate("TBaseHARTNetwork", "Recording held: the communication port was lost. ")
               + RecordingDeviceText());
    RecordingProgress(rec_stat_LinkLost, 0);
    Raise(OnRecordingLinkLost, this, true);
    // A recording's request refused for want of a port, before anyone else saw the port go: the port's life hears
    // of it, so that the recording goes on once the port and its devices are back.
    if (FPortLife && FComEngine && !FComEngine->Connected()
        && (FPortLife->State() == TPortLifeState::Open || FPortLife->State() == TPortLifeState::Confirming))
        FPortLife->Handle(TPortLifeEvent::PortGone);
}

void TBaseHARTNetwork::ResumeRecordingAfterLinkLoss()
{
    if (!FRecordingProgress || !FRecordingLinkLost)
        return;
    // Cleared first, since both ways to go on, ResumeSuspendedRecording and RunRecordingCycle,
    // turn back while it is set.
    FRecordingLinkLost = false;
    AddLog(QStringLiteral("SYS"),
           QCoreApplication::translate("TBaseHARTNetwork", "Recording goes on: the communication port is back. ")
               + RecordingDeviceText());
    Raise(OnRecordingLinkLost, this, false);
    if (!FRecordingProgress)
        return;
    if (FRecordingMode == 1) {
        // Back at once on an idle network, else when it has been idle for a while.
        if (FRecordingSuspended)
            ResumeSuspendedRecording();
        return;
    }
    // A normal recording still waiting for its start time has nothing to read yet.
    if (FRecordingStatus != rstatus_NormalNow && FRecordingStatus != rstatus_NormalStartAtTime)
        return;
    FRecordingCmdIndex = 0;
    SetSystemStatus(sys_stat_RecordingNormalMode);
    RunRecordingCycle();
}

// ---------------------------------------------------------------------------------------------------------
// Suspension and the idle checker

bool TBaseHARTNetwork::RecordingSilentSuspendable() const
{
    // A silent recording that still waits for its start time counts as suspendable too. Once a
    // stop is requested it no longer does, so that nothing parks a recording that is about to end.
    return FRecordingProgress && FRecordingMode == 1 && FRecordingEnabledSuspendMode && !FRecordingStopRequest;
}

// Gives up the outstanding request before the handlers change. Callers first check that the
// transport is still the recording's; otherwise this would throw away another operation's request.
void TBaseHARTNetwork::ReleaseRecordingTransport()
{
    if (!FComEngine)
        return;
    FComEngine->LastFrameDiscard();
    FComEngine->OnComStateChanged = nullptr;
    BindIdleHandlers();
}

// With aRestart the idle checker starts at once and brings the recording back later. Without it
// the checker is blocked until ResumeSuspendedRecording or EndRecording lifts the block.
void TBaseHARTNetwork::SuspendRecording(bool aRestart)
{
    if (!RecordingSilentSuspendable())
        return;
    if (!FRecordingSuspended) {
        if (FRecordingProgressReally && FTransportUse == ntu_Recording)
            ReleaseRecordingTransport();
        FRecordingSuspended = true;
        switch (FRecordingStatus) {
        case rstatus_NormalNow:
        case rstatus_NormalStartAtTime:
        case rstatus_SilentNow:
        case rstatus_SilentStartAtTime:
            FRecordingStatusBeforeSuspend = FRecordingStatus;
            FRecordingStatus = rstatus_Suspended;
            break;
        // A recording that waits for its start time keeps its waiting status and is only flagged
        // as suspended. ResumeSuspendedRecording wants rstatus_Suspended, so it cannot start such
        // a recording before its time.
        default: break;
        }
        RecordingProgress(rec_stat_Suspended, 0);
    }
    // A device window that is opening keeps the recording away until it shows, also when the recording was
    // suspended already.
    if (!aRestart) {
        StopRecordingIDLEChecker();
        FAutoStartIDLECheckTimerTempDisabled = true;
    }
    // The operation that suspends the recording takes the network from here.
    if (FSystemStatus == sys_stat_RecordingSilentMode)
        SetSystemStatus(sys_stat_IDLE);
    if (aRestart)
        StartRecordingIDLEChecker();
}

// Starts the countdown to the next attempt to resume. A call while the checker runs leaves the
// countdown as it is, so callers that want the full time call StopRecordingIDLEChecker first.
void TBaseHARTNetwork::StartRecordingIDLEChecker()
{
    if (FRecordingIDLECheckerRuns || !FRecordingProgress || FRecordingStopRequest || !FRecordingEnabledSuspendMode
        || FAutoStartIDLECheckTimerTempDisabled || FRecordingLinkLost || !FRecordingIDLECheckerTimer)
        return;
    // Counted in ticks of 1000 ms. From 10, listeners hear 10 now, 9 after the first tick and 0
    // after the tenth, when the resume is tried.
    FRecordingAktSuspendReTime = FRecordingSuspendReTime;
    FRecordingIDLECheckerRuns = true;
    FRecordingIDLECheckerTimer->Start(IdleCheckerIntervalMs);
    Raise(OnRecordingIDLECheckerProgress, this, Integer(FRecordingAktSuspendReTime));
}

void TBaseHARTNetwork::StopRecordingIDLEChecker()
{
    if (FRecordingIDLECheckerTimer)
        FRecordingIDLECheckerTimer->Stop();
    if (!FRecordingIDLECheckerRuns)
        return;
    FRecordingIDLECheckerRuns = false;
    // The value -1 tells listeners that no countdown runs. It is sent only if one was running, so
    // repeated stops stay silent.
    Raise(OnRecordingIDLECheckerProgress, this, -1);
}

void TBaseHARTNetwork::RecordingIDLECheckerTick()
{
    if (!FRecordingIDLECheckerRuns) {
        FRecordingIDLECheckerTimer->Stop();
        return;
    }
    if (!FRecordingProgress || FRecordingMode != 1 || FRecordingStopRequest) {
        StopRecordingIDLEChecker();
        return;
    }
    if (FRecordingAktSuspendReTime > 0)
        --FRecordingAktSuspendReTime;
    Raise(OnRecordingIDLECheckerProgress, this, Integer(FRecordingAktSuspendReTime));
    if (FRecordingAktSuspendReTime > 0)
        return;
    // The checker must be stopped before it can start again, as StartRecordingIDLEChecker does
    // nothing while the running flag is set. On a busy network the whole countdown then begins
    // anew.
    StopRecordingIDLEChecker();
    if (FSystemStatus != sys_stat_IDLE)
        StartRecordingIDLEChecker();
    else
        ResumeSuspendedRecording();
}

void TBaseHARTNetwork::ResumeSuspendedRecording()
{
    // Lifted even when there is nothing to resume, so that a later suspension can start the
    // checker again.
    FAutoStartIDLECheckTimerTempDisabled = false;
    if (!FRecordingProgress || !FRecordingSuspended || FRecordingStatus != rstatus_Suspended)
        return;
    StopRecordingIDLEChecker();
    if (FRecordingStopRequest) {
        EndRecording(false);
        return;
    }
    // The network is still in use, so the countdown starts over. With a lost port the checker
    // refuses to start, and ResumeRecordingAfterLinkLoss calls back here instead.
    if (FSystemStatus != sys_stat_IDLE || FRecordingLinkLost) {
        StartRecordingIDLEChecker();
        return;
    }
    FRecordingSuspended = false;
    FRecordingStatus = FRecordingStatusBeforeSuspend;
    // The interrupted cycle is not continued: reading begins again with the first item of the
    // batch.
    FRecordingCmdIndex = 0;
    SetSystemStatus(sys_stat_RecordingSilentMode);
    RunRecordingCycle();
}

// ---------------------------------------------------------------------------------------------------------
// Stop and end

void TBaseHARTNetwork::StopRecording(Integer aDevIndexID, bool aStopImmediately)
{
    // An index of -1 stops the recording of whichever device it reads; any other index must match
    // or the call does nothing.
    if (!FRecordingProgress || (aDevIndexID != -1 && aDevIndexID != FRecordingDevIndexID))
        return;
    FRecordingStopRequest = true;
    // Limits the wait of a normal recording whose answer is still out. EndRecording stops the
    // timer again, also when it is called just below.
    StartCancelTimeOut(FTimeOutTimer_TimeOutValue);
    // A recording with no request out (waiting for its start time, or held without a port) has no answer to
    // wait for.
    if (aStopImmediately || FRecordingMode == 1 || FRecordingSuspended || !FRecordingProgressReally
        || FRecordingLinkLost)
        EndRecording(false);
}

// Ends the recording before returning, whatever its mode, while a plain StopRecording may leave a
// normal one waiting for its last answer.
void TBaseHARTNetwork::StopRecordingForOperation()
{
    StopRecording(-1, false);
    // The operation takes the transport (a scan also the device list) at once: a normal recording still
    // waiting for its answer would never get it, and ends here.
    if (FRecordingProgress) {
        if (FComEngine && FTransportUse == ntu_Recording)
            FComEngine->LastFrameDiscard();
        EndRecording(false);
    }
}

// The single way out for a running recording; a second call returns at once. Progress and log come
// first because they need the device index and mode, then the transport is given back, the fields
// are reset and the stop event is raised.
void TBaseHARTNetwork::EndRecording(bool aError)
{
    if (!FRecordingProgress)
        return;
    StopCancelTimeOut();
    StopRecordingIDLEChecker();
    RecordingProgress(rec_stat_IDLE, FRecordingSentCmd);
    AddLog(QStringLiteral("SYS"), (FRecordingMode == 1 ? QStringLiteral("End recording (Silent Background mode). ")
                                                       : QStringLiteral("End recording (Normal mode). "))
                                      + RecordingDeviceText());
    THARTNetworkDeviceObject* device = FRecordingDevIndexID >= 0 && FRecordingDevIndexID < GetDeviceCount()
                                           ? GetDevice_(Byte(FRecordingDevIndexID))
                                           : nullptr;
    if (FRecordingMode == 1) {
        // A suspended recording gave the transport away already: the operation using it keeps it.
        if (!FRecordingSuspended && FRecordingProgressReally && FTransportUse == ntu_Recording)
            ReleaseRecordingTransport();
        FRecordingSuspended = true;
        FRecordingCmdList.Clear();
    } else {
        FRecordingCmdList.Clear();
        // Only while the transport is still the recording's: an operation that has taken it over keeps it.
        if (FComEngine && FTransportUse == ntu_Recording) {
            FComEngine->OnComStateChanged = nullptr;
            BindIdleHandlers();
        }
        // A device left in a remote mode after an error is told to leave it; its outcome is not waited for.
        if (aError && device && device->RemoteModeExitNeeded() && FComEngine) {
            THART_Generic* driver = device->DeviceHARTEngine();
            DropStaleRequest(driver);
            TBufferType frame{};
            Byte count = 0;
            if (device->PrepareCancelRemoteRequest() && driver->GetOutgoingFrame(frame, count))
                SendToDevice(driver, frame.data(), count);
        }
    }
    FRecordingStatus = rstatus_IDLE;
    FRecordingStatusBeforeSuspend = rstatus_IDLE;
    FRecordingMode = 0;
    FRecordingOptions = 0;
    FRecordingProgress = false;
    FRecordingProgressReally = false;
    // Index 0 is also a valid device, so this field says nothing once the recording is over; only
    // FRecordingProgress tells whether one runs.
    FRecordingDevIndexID = 0;
    FRecordingCmdIndex = 0;
    FRecordingStopRequest = false;
    FRecordingFirstCycleEnd = false;
    FRecordingSuspended = false;
    FRecordingLinkLost = false;
    FAutoStartIDLECheckTimerTempDisabled = false;
    // Raised after the reset, so a handler finds no recording running, and a call to EndRecording
    // or StopRecording from it does nothing.
    Raise(OnRecordingStop, this, aError);
    // Only a recording's own status goes back to idle. If another operation has set its status
    // meanwhile, that status stays.
    if (FSystemStatus == sys_stat_RecordingNormalMode || FSystemStatus == sys_stat_RecordingSilentMode)
        SetSystemStatus(sys_stat_IDLE);
}
