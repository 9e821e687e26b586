// TBaseHARTNetwork: single-device batches, one command, the background command and the auto-repeat mode.
// Their answer and error handlers are also the engine's idle handlers.
#include "hart/BaseHARTNetwork.h"

#include "hart/HARTGeneric.h"
#include "hart/HARTNetworkDeviceObject.h"
#include "platform/SysUtils.h"
#include "transport/ComEngine.h"

#include <QCoreApplication>

namespace {

// The text of a device whose remote mode its own manual menu holds (or that is busy with it).
const QString TextRemoteLocked =
    QStringLiteral("Remote mode locked by manual menu!\r\nPlease exit from the device's manual menu\r\nand try again!");
constexpr Word TM450DeviceType = 236;
constexpr Byte ResponseBusy = 32;
constexpr Integer SingleBatchRetryCount = 3;
constexpr Cardinal AutoRepeatTickMs = 1000;

QString ErrorText(THART_Generic* Driver)
{
    return QStringLiteral("HART: ") + Driver->GetLastFrameErrorStr() + QStringLiteral("\r\n")
           + QCoreApplication::translate("TBaseHARTNetwork", "Device : ")
           + THART_Generic::ErrorMessageShown(Driver->HARTErrorStr());
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// Start

void TBaseHARTNetwork::StartSingleBatchCommandList(Byte index, TSystemStatus sys_status)
{
    // A window that outlived a lost port asks again: the link may be back, and the batch need not be refused.
    if (FComEngine && !FComEngine->Connected() && FSystemStatus == sys_stat_IDLE)
        ReopenPortForWindow();
    SuspendRecording(true);
    // The batch the caller has just prepared may be on the device of the auto-repeat mode: it stays.
    EndAutoRepeatMode(index != FAutoRepeatTimerDevIndex);
    RunSingleBatch(index, sys_status);
}

bool TBaseHARTNetwork::RunSingleBatch(Byte index, TSystemStatus sys_status)
{
    THARTNetworkDeviceObject* device = GetDevice_(index);
    THART_Generic* driver = device ? device->DeviceHARTEngine() : nullptr;
    if (!driver || driver->IsBatchListEmpty())
        return false;
    detectindex = 0;
    batchcmdindex = 0;
    FAktCmdBatchCommandNum = driver->BatchList().Count();
    FAktCmdBatchIndexNum = 0;
    auto walker = std::make_unique<TBatchWalker>(driver->BatchList());
    const TBatchWalker::TStepResult step = walker->Start();
    if (step != TBatchWalker::bwr_Send) {
        // The control steps at the start leave nothing to send.
        driver->ClearBatchList();
        return false;
    }
    BindTransport(ntu_Idle, SingleBatchRetryCount);
    // The control steps at the start are walked silently; from the first answer on a pass is told.
    walker->SetReportPasses(true);
    FWalker = std::move(walker);
    FSingleBatchDevIndex = index;
    FLastCmdDeviceIndex = index;
    FOneDeviceCmdInProgress = true;
    FOneDeviceCmdCancelRequest = false;
    FOneDivceCmdCancelProgress = false;
    FSingleBatchEnding = false;
    FGetParamsCancelRequest = false;
    FSendParamsCancelRequest = false;
    BeginOperation();
    SetSystemStatus(sys_status);
    if (sys_status == sys_stat_GETParams || sys_status == sys_stat_SendParams)
        FAktCmdBatchCommandNum += device->ParameterTransferRequestCount();
    // A settings read reads the marked parameters too: counted from the start, its progress tells how far it
    // has come, where it grew by one with each parameter and always looked nearly done.
    FSettingsReadCountedAhead = false;
    if (sys_status == sys_stat_ReadSettings) {
        const int parameters = device->ParameterTransferRequestCount();
        FAktCmdBatchCommandNum += parameters;
        FSettingsReadCountedAhead = parameters > 0;
    }
    if (OnOneDeviceCMDStart)
        OnOneDeviceCMDStart(this, index, Byte(std::max(FAktCmdBatchCommandNum, 0)), sys_status);
    if (FOneDeviceCmdInProgress && FWalker)
        SingleBatchWalk(step, BatchNoStep);
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// Steps

void TBaseHARTNetwork::SingleBatchWalk(TBatchWalker::TStepResult Step, Byte From)
{
    const Byte index = FSingleBatchDevIndex;
    THART_Generic* driver = GetDevice(index);
    const std::uint64_t serial = FOperationSerial;
    TWalkResult reached = WalkToRequest(Step, driver, true);
    while (reached == wr_Passed) {
        // A step passed by its control step is reported, with the answer that led to it, before the walk
        // goes on behind it.
        if (OnOneDeviceCMDProgress)
            OnOneDeviceCMDProgress(this, true, index, Byte(FAktCmdBatchCommandNum), Byte(FAktCmdBatchIndexNum),
                                   Byte(driver->CmdReceived()), driver->HARTErrorStr());
        if (!SameOperation(serial) || !FOneDeviceCmdInProgress || FSingleBatchEnding || !FWalker)
            return;
        reached = WalkToRequest(FWalker->Resume(), driver, true);
    }
    switch (reached) {
    case wr_Request: break;
    case wr_QueryFailed:
        AddLog(QStringLiteral("ERR"),
               Format(QStringLiteral("Error: the request of step %d could not be built!"), {int(FWalker->Cursor())}));
        EndSingleBatch(true);
        return;
    default: EndSingleBatch(false); return;
    }
    CountStep(From, FWalker->Cursor());
    batchcmdindex = FWalker->Cursor();
    if (!SendDeviceFrame(index) || !SameOperation(serial) || !FOneDeviceCmdInProgress)
        return;
    if (OnOneDeviceCMDProgress)
        OnOneDeviceCMDProgress(this, true, index, Byte(FAktCmdBatchCommandNum), Byte(FAktCmdBatchIndexNum),
                               Byte(driver->CmdTransmitted()), driver->HARTErrorStr());
}

void TBaseHARTNetwork::SingleBatchNextStep()
{
    const Byte index = FSingleBatchDevIndex;
    THART_Generic* driver = GetDevice(index);
    if (OnOneDeviceCMDProgress && driver)
        OnOneDeviceCMDProgress(this, false, index, Byte(FAktCmdBatchCommandNum), Byte(FAktCmdBatchIndexNum),
                               Byte(driver->CmdReceived()), driver->HARTErrorStr());
    if (!FOneDeviceCmdInProgress || FSingleBatchEnding)
        return;
    // One command has no batch behind it: its answer ends it.
    if (!driver || !FWalker || driver->IsBatchListEmpty()) {
        EndSingleBatch(false);
        return;
    }
    const Byte from = FWalker->Cursor();
    SingleBatchWalk(FWalker->AfterAnswer(), from);
}

void TBaseHARTNetwork::SingleBatchContinue()
{
    // A Cancel that comes while the answer to the batch's last request is on its way cancels nothing: the device
    // has taken the whole batch (the exit of a remote mode has kept what was written), so the batch ends as done
    // and is told as done. Whether a request is left is told from the list alone: building the next request to
    // find out would change the driver's state. Should a control step behind it add requests after all, the Cancel
    // still stands and is asked at the next answer.
    if (FOneDeviceCmdCancelRequest && !FOneDivceCmdCancelProgress && !SingleBatchNothingLeftToSend()) {
        StopCancelTimeOut();
        bool enabled = FOneDeviceCmdCancelRequest;
        if (OnOneDeviceCMDCancel)
            OnOneDeviceCMDCancel(this, FSingleBatchDevIndex, Byte(FAktCmdBatchCommandNum), Byte(FAktCmdBatchIndexNum),
                                 enabled);
        else
            enabled = AskTheUser({nqk_SingleBatchCancel, FSingleBatchDevIndex, QString(), rt_errMode_OK, 1}) != 0;
        FOneDeviceCmdCancelRequest = enabled;
        if (enabled) {
            EndSingleBatchCancelled();
            return;
        }
    }
    SingleBatchNextStep();
}

bool TBaseHARTNetwork::SingleBatchNothingLeftToSend() const
{
    const THART_Generic* driver = GetDevice(FSingleBatchDevIndex);
    // One command has no batch behind it: its answer ends it.
    return !driver || !FWalker || driver->IsBatchListEmpty() || FWalker->NothingLeftToSend();
}

void TBaseHARTNetwork::SingleBatchResend(bool ClearCounter)
{
    if (!FComEngine)
        return;
    if (ClearCounter)
        FComEngine->ClearReSendLastFrameNum();
    ResendLastFrameTo(GetDevice(FSingleBatchDevIndex));
}

// ---------------------------------------------------------------------------------------------------------
// Answers and errors

void TBaseHARTNetwork::SingleBatchReceived(const Byte* Buffer, int Count)
{
    const Byte index = FLastCmdDeviceIndex;
    THARTNetworkDeviceObject* device = GetDevice_(index);
    THART_Generic* driver = device ? device->DeviceHARTEngine() : nullptr;
    if (FCancelRemotePending) {
        // The answer to the cancel-remote request of an ending batch: taken here, then the end completes.
        if (driver) {
            const TComError result = driver->Process(Buffer, Count);
            LogProcessResult(result, driver);
            if (PassedOverAnswerNotForRequest(driver, false))
                return;
            CountAnswer(result, driver);
        }
        FCancelRemotePending = false;
        FinishSingleBatchEnd();
        return;
    }
    if (!driver)
        return;
    if (!FOneDeviceCmdInProgress || FSingleBatchEnding) {
        // An answer nobody waits for is decoded, logged and counted, nothing more.
        const TComError result = driver->Process(Buffer, Count);
        LogProcessResult(result, driver);
        if (!driver->AnswerNotForRequest())
            CountAnswer(result, driver);
        return;
    }
    detectindex = index;
    const TComError result = driver->Process(Buffer, Count);
    LogProcessResult(result, driver);
    if (PassedOverAnswerNotForRequest(driver, false))
        return;
    CountAnswer(result, driver);
    const TSystemStatus status = FSystemStatus;
    const THART_ResponsesCode_ErrorStatus codes = driver->LastResponseCodes();

    const bool lockedByMenu = status != sys_stat_GetDevSTATUS && device->RemoteModeLockedByManualMenu();
    const bool busyTM450 = driver->DeviceIdentData()->TypeID() == TM450DeviceType && codes.ResponsesCMD == ResponseBusy
                           && codes.Com_Error == 0;
    if (lockedByMenu || busyTM450) {
        RaiseDeviceFrameError(driver);
        ReportSingleBatchError(TextRemoteLocked, rt_errMode_immediately_end_process);
        EndSingleBatch(true);
        return;
    }

    if (result == cerr_OK) {
        TRetryErrorMode mode = rt_errMode_OK;
        if (OnDeviceChangedPrgCalWF)
            OnDeviceChangedPrgCalWF(this, index, status, mode);
        RaiseDeviceChanged(driver);
        switch (mode) {
        case rt_errMode_immediately_end_process: EndSingleBatch(true); break;
        case rt_errMode_Retry: SingleBatchResend(); break;
        case rt_errMode_RetryClearRetryNumber: SingleBatchResend(true); break;
        case rt_errMode_End: EndSingleBatch(false); break;
        case rt_errMode_EndError:
        case rt_errModeEndErrorAndShowErr:
            ReportSingleBatchError(ErrorText(driver), rt_errMode_immediately_end_process);
            EndSingleBatch(true);
            break;
        default:
            // On with the next step; also for the two query modes, which have no error to ask about here.
            SingleBatchContinue();
            break;
        }
        return;
    }

    if (result == cerr_FRAMEERROR && IsDamagedAnswer(driver) && IsReadingSystemStatus(status) && FComEngine
        && FComEngine->GetReSendLastFrameNum() < FMaxReSendRetryNum) {
        if (FOneDeviceCmdCancelRequest)
            EndSingleBatchCancelled();
        else
            SingleBatchResend();
        return;
    }

    if (result == cerr_SLAVEERROR) {
        RaiseDeviceFrameError(driver);
        ReportSingleBatchError(QStringLiteral("HART ENGINE SLAVE ERROR!"), rt_errMode_immediately_end_process);
        EndSingleBatch(true);
        return;
    }

    TRetryErrorMode mode = rt_errMode_EndErrorQuery;
    if (OnDeviceErrorPrgCalWF)
        OnDeviceErrorPrgCalWF(this, index, status, mode);
    RaiseDeviceFrameError(driver);
    // A parameter the device does not have is skipped: in a read, and in a write where the driver keeps the
    // refusal, so that the write is told as not whole. Any other refusal of a write is the write's failure.
    const bool reading = status == sys_stat_GETParams || status == sys_stat_ReadSettings;
    const bool writing = status == sys_stat_SendParams || status == sys_stat_SendSettings;
    if ((reading || (writing && driver->LastRefusalRecorded())) && driver->LastResponseCodes().InvalidSelection()
        && (mode == rt_errMode_EndErrorQuery || mode == rt_errMode_RetryIfNotUptoLimitQwery)
        && driver->DeviceIdentData()->TypeID() != TM450DeviceType)
        mode = rt_errMode_Next;
    switch (mode) {
    case rt_errMode_OK:
    case rt_errMode_Next: SingleBatchContinue(); break;
    case rt_errMode_End: EndSingleBatch(false); break;
    case rt_errMode_immediately_end_process:
    case rt_errMode_EndError: EndSingleBatch(true); break;
    case rt_errMode_Retry: SingleBatchResend(); break;
    case rt_errMode_RetryClearRetryNumber: SingleBatchResend(true); break;
    case rt_errModeEndErrorAndShowErr:
        ReportSingleBatchError(ErrorText(driver), rt_errMode_immediately_end_process);
        EndSingleBatch(true);
        break;
    case rt_errMode_RetryIfNotUptoLimitQwery:
        if (FComEngine && FComEngine->GetReSendLastFrameNum() < FMaxReSendRetryNum) {
            SingleBatchResend();
            break;
        }
        [[fallthrough]];
    case rt_errMode_EndErrorQuery: ReportSingleBatchError(ErrorText(driver), rt_errMode_EndError); break;
    }
}

void TBaseHARTNetwork::SingleBatchComError(const QString& ErrorStr, TComErrorKind Kind)
{
    if (FCancelRemotePending) {
        // The cancel-remote request got no answer: the end completes all the same.
        FCancelRemotePending = false;
        FinishSingleBatchEnd();
        return;
    }
    if (!FOneDeviceCmdInProgress || FSingleBatchEnding)
        return;
    const bool noAnswer = Kind == TComErrorKind::NoAnswer;
    if (noAnswer) {
        FSingleLastCMDNoAnswerError = true;
        // A request of a window's read or write that went unanswered is lost to the device as a polled one is.
        if (THART_Generic* driver = GetDevice(FLastCmdDeviceIndex))
            driver->IncLostRxCount();
    }
    if (noAnswer && FComEngine && FComEngine->GetReSendLastFrameNum() < FMaxReSendRetryNum) {
        if (FOneDeviceCmdCancelRequest)
            EndSingleBatchCancelled();
        else
            SingleBatchResend();
        return;
    }
    ReportSingleBatchError(ErrorStr, rt_errMode_EndError);
}

void TBaseHARTNetwork::SingleBatchSendError(const QString& ErrorStr)
{
    if (FCancelRemotePending) {
        FCancelRemotePending = false;
        FinishSingleBatchEnd();
        return;
    }
    if (!FOneDeviceCmdInProgress || FSingleBatchEnding)
        return;
    ReportSingleBatchError(ErrorStr, rt_errMode_immediately_end_process);
    EndSingleBatch(true);
}

void TBaseHARTNetwork::ReportSingleBatchError(const QString& ErrorMsg, TRetryErrorMode Mode)
{
    TRetryErrorMode answer = Mode;
    if (OnOneDeviceCMDError)
        OnOneDeviceCMDError(this, ErrorMsg, FSingleBatchDevIndex, answer);
    else if (Mode != rt_errMode_immediately_end_process)
        answer = TRetryErrorMode(
            AskTheUser({nqk_SingleBatchError, FSingleBatchDevIndex, ErrorMsg, Mode, rt_errMode_EndError}));
    // The caller has already acted on the error; the report only tells of it.
    if (Mode == rt_errMode_immediately_end_process)
        return;
    if (!FOneDeviceCmdInProgress || FSingleBatchEnding)
        return;
    switch (answer) {
    case rt_errMode_OK:
    case rt_errMode_Next: SingleBatchContinue(); break;
    case rt_errMode_Retry: SingleBatchResend(); break;
    case rt_errMode_RetryClearRetryNumber: SingleBatchResend(true); break;
    case rt_errMode_RetryIfNotUptoLimitQwery:
        if (FComEngine && FComEngine->GetReSendLastFrameNum() < FMaxReSendRetryNum) {
            SingleBatchResend();
            break;
        }
        EndSingleBatch(true);
        break;
    default:
        // Whatever else the handler answers ends the batch: left waiting, it would hold the network.
        EndSingleBatch(true);
        break;
    }
}

// ---------------------------------------------------------------------------------------------------------
// Ends

void TBaseHARTNetwork::EndSingleBatch(bool EndError)
{
    if (!FOneDeviceCmdInProgress || FSingleBatchEnding)
        return;
    FSingleBatchEnding = true;
    FWalker.reset();
    if (!FAutoRepeatTimerModeAktiv)
        if (THART_Generic* driver = GetDevice(FSingleBatchDevIndex))
            driver->ClearBatchList();
    FPendingEndError = EndError;
    FPendingEndCancelled = false;
    // A device left in a remote mode after a failure is taken out of it first, so that a failed write
    // does not leave it locked in programming mode.
    if (EndError && !FSingleLastCMDNoAnswerError && SendCancelRemote())
        return;
    FinishSingleBatchEnd();
}

void TBaseHARTNetwork::EndSingleBatchCancelled()
{
    if (FSingleBatchEnding)
        return;
    FSingleBatchEnding = true;
    FWalker.reset();
    if (THART_Generic* driver = GetDevice(FSingleBatchDevIndex))
        driver->ClearBatchList();
    FPendingEndError = false;
    FPendingEndCancelled = true;
    if (FOneDeviceCmdInProgress && !FSingleLastCMDNoAnswerError && SendCancelRemote())
        return;
    FinishSingleBatchEnd();
}

bool TBaseHARTNetwork::SendCancelRemote()
{
    THARTNetworkDeviceObject* device = GetDevice_(FSingleBatchDevIndex);
    THART_Generic* driver = device ? device->DeviceHARTEngine() : nullptr;
    // Nothing goes to a port that is gone.
    if (!driver || !FComEngine || FComEngine->PortLost() || !device->RemoteModeExitNeeded())
        return false;
    DropStaleRequest(driver);
    if (!device->PrepareCancelRemoteRequest())
        return false;
    TBufferType frame{};
    Byte count = 0;
    if (!driver->GetOutgoingFrame(frame, count))
        return false;
    const TDeviceIdentData* ident = driver->DeviceIdentData();
    AddLog(QStringLiteral("STX"),
           Format(QStringLiteral("Sending... Device: %0.2x.%0.2x.%0.6x - Cmd: %d "),
                  {int(ident->FactoryID()), int(ident->TypeID()), ident->DevID(), int(driver->CmdTransmitted())}));
    FLastCmdDeviceIndex = FSingleBatchDevIndex;
    FCancelRemotePending = true;
    // Its answer, its silence or a failure to send it finishes the end through the idle handlers.
    BindIdleHandlers();
    if (!SendToDevice(driver, frame.data(), count) && FCancelRemotePending) {
        FCancelRemotePending = false;
        return false;
    }
    return true;
}

void TBaseHARTNetwork::FinishSingleBatchEnd()
{
    const bool cancelled = FPendingEndCancelled;
    const bool endError = FPendingEndError;
    const Byte index = FSingleBatchDevIndex;
    const bool wasRunning = FOneDeviceCmdInProgress;
    FOneDeviceCmdInProgress = false;
    FSingleBatchEnding = false;
    if (cancelled)
        FOneDivceCmdCancelProgress = true;
    StopCancelTimeOut();
    BindIdleHandlers();
    const std::uint64_t serial = FOperationSerial;
    if (cancelled) {
        FEventLinks.ForEach<THARTNetworkEventLinks>([&](THARTNetworkEventLinks* link) {
            const TDeviceSimpleCMDEndCancelEvent handler = link->OnOneDeviceCMDEndCancel;
            if (handler)
                GuardedLinkCall(
                    [&] { handler(this, index, Byte(FAktCmdBatchCommandNum), Byte(FAktCmdBatchIndexNum)); });
        });
        if (OnOndeDeviceCMDEndCancel)
            OnOndeDeviceCMDEndCancel(this, index, Byte(FAktCmdBatchCommandNum), Byte(FAktCmdBatchIndexNum));
    } else {
        FEventLinks.ForEach<THARTNetworkEventLinks>([&](THARTNetworkEventLinks* link) {
            const TDeviceSimpleCMDEndEvent handler = link->OnOneDeviceCMDEnd;
            if (handler)
                GuardedLinkCall([&] { handler(this, endError); });
        });
        if (OnOneDeviceCMDEnd)
            OnOneDeviceCMDEnd(this, endError);
    }
    if (!SameOperation(serial))
        return;
    if (wasRunning || FSystemStatus != sys_stat_IDLE_BUT_AutoRepeatTimerActive)
        SetSystemStatus(sys_stat_IDLE);
    if (cancelled || endError)
        EndAutoRepeatMode();
    else
        RearmAutoRepeatTimer();
}

// ---------------------------------------------------------------------------------------------------------
// One command

void TBaseHARTNetwork::OpenOneCommand(Byte index, TSystemStatus Status)
{
    THART_Generic* driver = GetDevice(index);
    FOneDeviceCmdInProgress = true;
    FOneDeviceCmdCancelRequest = false;
    FOneDivceCmdCancelProgress = false;
    FSingleBatchEnding = false;
    FSingleBatchDevIndex = index;
    FWalker.reset();
    BeginOperation();
    SetSystemStatus(Status);
    FAktCmdBatchCommandNum = driver ? std::max(driver->BatchList().Count(), 0) : 0;
    FAktCmdBatchIndexNum = 0;
    if (OnOneDeviceCMDStart)
        OnOneDeviceCMDStart(this, index, Byte(FAktCmdBatchCommandNum), Status);
}

void TBaseHARTNetwork::SendOneCmd(Byte index)
{
    SuspendRecording(true);
    batchcmdindex = 0;
    EndAutoRepeatMode();
    THART_Generic* driver = GetDevice(index);
    if (!driver)
        return;
    const std::uint64_t serial = FOperationSerial;
    if (!SendDeviceFrame(index))
        return;
    if (FOneDeviceCmdInProgress && !SameOperation(serial + 1))
        return;
    if (FOneDeviceCmdInProgress && OnOneDeviceCMDProgress)
        OnOneDeviceCMDProgress(this, true, index, Byte(FAktCmdBatchCommandNum), Byte(FAktCmdBatchIndexNum),
                               Byte(driver->CmdTransmitted()), driver->HARTErrorStr());
}

void TBaseHARTNetwork::SendOneCmdAtBackground(Byte aIndex)
{
    SuspendRecording(true);
    EndAutoRepeatMode();
    THART_Generic* driver = GetDevice(aIndex);
    if (!driver)
        return;
    FSingleLastCMDNoAnswerError = false;
    TBufferType frame{};
    Byte count = 0;
    if (!driver->GetOutgoingFrame(frame, count))
        return;
    FLastCmdDeviceIndex = aIndex;
    OpenOneCommand(aIndex, sys_stat_OneCMDAtBackground);
    const TDeviceIdentData* ident = driver->DeviceIdentData();
    AddLog(QStringLiteral("STX"),
           Format(QStringLiteral("Sending... Device: %0.2x.%0.2x.%0.6x - Cmd: %d "),
                  {int(ident->FactoryID()), int(ident->TypeID()), ident->DevID(), int(driver->CmdTransmitted())}));
    SendToDevice(driver, frame.data(), count);
}

// ---------------------------------------------------------------------------------------------------------
// Cancel

void TBaseHARTNetwork::CancelSingleBatch()
{
    FOneDeviceCmdCancelRequest = true;
    StartCancelTimeOut(FTimeOutTimer_TimeOutValue);
}

// ---------------------------------------------------------------------------------------------------------
// Auto-repeat

void TBaseHARTNetwork::DoRepeatTimerProgress()
{
    if (OnRepeatTimerProgress)
        OnRepeatTimerProgress(this, FAktRepeatTimerTimeValue, FAutoRepeatTimerStateIndex);
}

void TBaseHARTNetwork::StartSingleBatchCommandListAutoTimerRepeatMode(Byte index, Integer AutoRepeatTimeInSec,
                                                                      TSystemStatus sys_status)
{
    if (FAutoRepeatTimerModeAktiv)
        return;
    SuspendRecording(true);
    FAutoRepeatTimerModeAktiv = true;
    FAutoRepeatTimerTimeValue = Cardinal(std::max(AutoRepeatTimeInSec, 0));
    FAktRepeatTimerTimeValue = FAutoRepeatTimerTimeValue;
    FAutoRepeatTimerDevIndex = index;
    FAutoRepeatTimerDevSysStat = sys_status;
    FAutoRepeatTimerStateIndex = 1;
    DoRepeatTimerProgress();
    if (!RunAutoRepeatBatch()) {
        EndAutoRepeatMode();
        return;
    }
    // A run that has already ended (it had nothing to send) has re-armed the timer by now.
    if (FOneDeviceCmdInProgress && FAutoRepeatTimerModeAktiv) {
        FAutoRepeatTimerStateIndex = 4;
        DoRepeatTimerProgress();
    }
}

void TBaseHARTNetwork::StopAutoTimerRepeatMode()
{
    if (FAutoRepeatTimerModeAktiv)
        EndAutoRepeatMode();
}

bool TBaseHARTNetwork::RunAutoRepeatBatch()
{
    THART_Generic* driver = GetDevice(FAutoRepeatTimerDevIndex);
    if (FAutoRepeatTimerDevSysStat == sys_stat_IDLE || !driver || driver->IsBatchListEmpty())
        return false;
    return RunSingleBatch(FAutoRepeatTimerDevIndex, FAutoRepeatTimerDevSysStat);
}

void TBaseHARTNetwork::RearmAutoRepeatTimer()
{
    if (!FAutoRepeatTimerModeAktiv || FAutoRepeatTimer->Running() || FSystemStatus != sys_stat_IDLE)
        return;
    FAktRepeatTimerTimeValue = FAutoRepeatTimerTimeValue;
    FAutoRepeatTimerStateIndex = 2;
    FAutoRepeatTimer->Start(AutoRepeatTickMs);
    SetSystemStatus(sys_stat_IDLE_BUT_AutoRepeatTimerActive);
    DoRepeatTimerProgress();
}

void TBaseHARTNetwork::AutoRepeatTimerTick()
{
    if (!FAutoRepeatTimerModeAktiv) {
        FAutoRepeatTimer->Stop();
        return;
    }
    if (FAktRepeatTimerTimeValue > 0) {
        --FAktRepeatTimerTimeValue;
        FAutoRepeatTimerStateIndex = 3;
        DoRepeatTimerProgress();
        return;
    }
    FAutoRepeatTimer->Stop();
    FAutoRepeatTimerStateIndex = 4;
    DoRepeatTimerProgress();
    if (!RunAutoRepeatBatch())
        EndAutoRepeatMode();
}

void TBaseHARTNetwork::EndAutoRepeatMode(bool aClearBatchList)
{
    if (!FAutoRepeatTimerModeAktiv && !FAutoRepeatTimer->Running())
        return;
    if (aClearBatchList)
        if (THART_Generic* driver = GetDevice(FAutoRepeatTimerDevIndex))
            driver->ClearBatchList();
    FAutoRepeatTimer->Stop();
    FAutoRepeatTimerModeAktiv = false;
    FAutoRepeatTimerStateIndex = 0;
    FAktRepeatTimerTimeValue = 0;
    if (FSystemStatus == sys_stat_IDLE_BUT_AutoRepeatTimerActive)
        SetSystemStatus(sys_stat_IDLE);
    DoRepeatTimerProgress();
}
