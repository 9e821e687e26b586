// TBaseHARTNetwork: the operations that serve several devices in one run: the tag batch (the identification
// texts of every device) and the multi-device batch (the prepared batches of the selected devices).
//
// Both walk each device's batch by the rules of the single-device batch. The end of one device's batch, by
// running past its last step or by a control step that ends it, moves on to the next device: one device's
// batch never stops the others'.
#include "hart/BaseHARTNetwork.h"

#include "hart/HARTGeneric.h"
#include "hart/HARTNetworkDeviceObject.h"
#include "platform/SysUtils.h"
#include "transport/ComEngine.h"

#include <QCoreApplication>

namespace {

// Puts Head before the driver's text for the last frame error and adds the device's own error text
// on a second line. Driver is dereferenced without a check, so it must not be null.
QString DamageText(const QString& Head, THART_Generic* Driver)
{
    return Head + Driver->GetLastFrameErrorStr() + QStringLiteral("\r\n")
           + QCoreApplication::translate("TBaseHARTNetwork", "Device : ")
           + THART_Generic::ErrorMessageShown(Driver->HARTErrorStr());
}

} // namespace

// Searches upwards from the entry after last_dev_index and does not wrap round, so a walk that
// feeds the result back in visits a device once at most. Passing -1 starts at entry 0, passing 2
// starts at entry 3, and a result of -1 means that no usable device is left.
Integer TBaseHARTNetwork::GetNextMultiBatchDevIndex(Integer last_dev_index) const
{
    for (Integer i = std::max(last_dev_index + 1, 0); i < GetDeviceCount(); ++i)
        if (HasUsableDevID(GetDevice(Byte(i))))
            return i;
    return -1;
}

// Same upward search as GetNextMultiBatchDevIndex, but a device must also be selected and have a
// batch prepared. A selected device with an empty batch list is stepped over without an error.
Integer TBaseHARTNetwork::GetNextSelectedBatchDevIndex(Integer last_dev_index) const
{
    for (Integer i = std::max(last_dev_index + 1, 0); i < GetDeviceCount(); ++i) {
        THARTNetworkDeviceObject* device = GetDevice_(Byte(i));
        THART_Generic* driver = device->DeviceHARTEngine();
        if (device->Selected() && HasUsableDevID(driver) && !driver->IsBatchListEmpty())
            return i;
    }
    return -1;
}

// Leaves a cancel request for whichever batch is running. The batch is not ended here: the
// handlers for answers and for silence look at FBatchStopRequest once the exchange under way is
// over.
void TBaseHARTNetwork::CancelMultiBatchProgress()
{
    // The two batches keep their position in different fields, so the use of the transport decides
    // which one names the device being served.
    const Integer served = FTransportUse == ntu_MultiBatch ? FMultiBatchLastDeviceIndex : Integer(detectindex);
    THART_Generic* driver = served >= 0 ? GetDevice(Byte(served)) : nullptr;
    // A driver that forbids aborting its batch makes the request vanish: neither the flag nor the
    // cancel time limit is set.
    if (driver && driver->DisableAbortBatchListProcess())
        return;
    FBatchStopRequest = true;
    StartCancelTimeOut(FTimeOutTimer_TimeOutValue);
}

// Has a cancel request confirmed. The answer goes back into FBatchStopRequest, so a refused cancel
// is forgotten and does not bring up the question again at the next answer.
bool TBaseHARTNetwork::AskDevicesBatchCancel(Byte DevIndex, Integer CountNum, Byte CmdIndex)
{
    StopCancelTimeOut();
    // The standing request is the preset answer: a bound handler that leaves it alone lets the
    // cancel go through.
    bool enabled = FBatchStopRequest;
    if (OnDevicesBatchCMDCancel)
        OnDevicesBatchCMDCancel(this, DevIndex, CountNum, CmdIndex, enabled);
    else
        enabled = AskTheUser({nqk_DevicesBatchCancel, DevIndex, QString(), rt_errMode_OK, 1}) != 0;
    FBatchStopRequest = enabled;
    return enabled;
}

// ---------------------------------------------------------------------------------------------------------
// The tag batch

void TBaseHARTNetwork::GetTagsMessage()
{
    StopRecordingForOperation();
    EndAutoRepeatMode();
    // Without devices the call returns before the transport is bound or an operation begun, and no
    // end event follows.
    if (FDevices.empty())
        return;
    BindTransport(ntu_Tags, 1);
    // Counts the devices with a usable ID. It decides whether there is a batch to run at all, and
    // the start event gets twice this number, 6 for three devices.
    Integer n = 0;
    for (Integer i = 0; i < GetDeviceCount(); ++i) {
        THART_Generic* driver = GetDevice(Byte(i));
        if (HasUsableDevID(driver)) {
            // The batches of the usable devices are prepared before the first request, because
            // TagsWalk builds a walker on the next device's list without preparing it.
            driver->PrepareIdentBatch();
            ++n;
        }
    }
    BeginOperation();
    if (n == 0) {
        // EndTagsBatch returns at once unless a batch is in progress. The flag is raised here just
        // so that the end runs, gives the transport back to the idle handlers and raises the end
        // event with an error.
        FBatchInProgress = true;
        EndTagsBatch(true);
        return;
    }
    // At least one usable device was counted above, so the search finds an index and the cast to
    // Byte does not meet -1.
    detectindex = Byte(GetNextMultiBatchDevIndex(-1));
    batchcmdindex = 0;
    FAktCmdBatchIndexNum = 0;
    FBatchStopRequest = false;
    FBatchInProgress = true;
    SetSystemStatus(sys_stat_GETDevINFO);
    THART_Generic* driver = GetDevice(detectindex);
    FWalker = std::make_unique<TBatchWalker>(driver->BatchList());
    const TBatchWalker::TStepResult step = FWalker->Start();
    if (OnDevicesBatchCMDStart)
        OnDevicesBatchCMDStart(this, detectindex, 2 * n);
    // The start handler may have ended the batch, which clears the flag and drops the walker.
    // Walking on would then use a walker that is gone.
    if (FBatchInProgress && FWalker)
        TagsWalk(step);
}

// Moves on from Step until a request is ready and sends it. When a device has nothing more to
// send, the walk goes to the next usable device within the same loop. The device index rises with
// each change, so the loop ends at the last device.
void TBaseHARTNetwork::TagsWalk(TBatchWalker::TStepResult Step)
{
    for (;;) {
        THART_Generic* driver = GetDevice(detectindex);
        const TWalkResult reached = WalkToRequest(Step, driver, true);
        if (reached == wr_Request)
            break;
        // A request that cannot be built costs this device the rest of its batch but not the
        // others theirs: it is logged, and the walk goes on as after a normal end.
        if (reached == wr_QueryFailed)
            AddLog(QStringLiteral("ERR"),
                   Format(QStringLiteral("Error: the request of step %d could not be built! (%d device)"),
                          {int(FWalker ? FWalker->Cursor() : 0), int(detectindex)}));
        // This device is through: on with the next one.
        const Integer next = GetNextMultiBatchDevIndex(detectindex);
        if (next < 0) {
            EndTagsBatch(false);
            return;
        }
        detectindex = Byte(next);
        // A change of device takes a number of its own. If device 0 sent requests 1 and 2, the
        // change is 3 and the first request of device 1 is 4.
        ++FAktCmdBatchIndexNum;
        FWalker = std::make_unique<TBatchWalker>(GetDevice(detectindex)->BatchList());
        Step = FWalker->Start();
    }
    // Fetched again because the loop above may have moved detectindex to another device.
    THART_Generic* driver = GetDevice(detectindex);
    ++FAktCmdBatchIndexNum;
    batchcmdindex = FWalker->Cursor();
    TBufferType frame{};
    Byte count = 0;
    driver->GetOutgoingFrame(frame, count);
    // Sending can fail on the spot, and the error handling may then end this batch or even start
    // another operation. The serial tells a new operation from this one, which FBatchInProgress
    // alone could not do.
    const std::uint64_t serial = FOperationSerial;
    if (!SendToDevice(driver, frame.data(), count) || !SameOperation(serial) || !FBatchInProgress)
        return;
    if (OnDevicesBatchCMDProgress)
        OnDevicesBatchCMDProgress(this, true, detectindex, 2 * GetDeviceCount(), batchcmdindex, FAktCmdBatchIndexNum,
                                  Byte(driver->CmdTransmitted()), driver->HARTErrorStr());
}

// Gives up the rest of the current device's batch and starts the next device. ReportTagsBatchError
// hands it on as the action for the answer "next".
void TBaseHARTNetwork::TagsNextDevice()
{
    const Integer next = GetNextMultiBatchDevIndex(detectindex);
    if (next < 0) {
        EndTagsBatch(false);
        return;
    }
    detectindex = Byte(next);
    batchcmdindex = 0;
    ++FAktCmdBatchIndexNum;
    FWalker = std::make_unique<TBatchWalker>(GetDevice(detectindex)->BatchList());
    TagsWalk(FWalker->Start());
}

// Takes the answer to the request out. The order matters: answers not meant for the request are
// passed over first, damaged ones are asked for again, then a cancel is settled, and after that
// the walker moves on.
void TBaseHARTNetwork::TagsReceived(const Byte* Buffer, int Count)
{
    THART_Generic* driver = GetDevice(detectindex);
    if (!FBatchInProgress || !driver)
        return;
    const TComError result = driver->Process(Buffer, Count);
    LogProcessResult(result, driver);
    // An answer passed over is not counted and does not move the walker, so the batch goes on
    // waiting for the right one.
    if (PassedOverAnswerNotForRequest(driver, false))
        return;
    CountAnswer(result, driver);
    if (result == cerr_OK) {
        RaiseDeviceChanged(driver);
    } else {
        RaiseDeviceFrameError(driver);
        if (result == cerr_FRAMEERROR && IsDamagedAnswer(driver)) {
            // With a limit of 3, resend counts 0 to 2 ask for the frame again and a count of 3
            // reports the error. A standing cancel ends the batch here without a question, as
            // there is no whole answer to go on from.
            if (FComEngine && FComEngine->GetReSendLastFrameNum() < FMaxReSendRetryNum) {
                if (FBatchStopRequest)
                    EndTagsBatchCancelled();
                else
                    ResendLastFrameTo(driver);
                return;
            }
            ReportTagsBatchError(DamageText(QStringLiteral("Error!\r\nHART: "), driver), detectindex, rt_errMode_End);
            return;
        }
        // A device that refuses one request (a command it does not know, say) is not an error of the batch.
    }
    // Reached with a good answer and with a refusal alike. If the cancel is declined, the walk
    // continues as if it had not been asked for.
    if (FBatchStopRequest && AskDevicesBatchCancel(detectindex, 2 * GetDeviceCount(), batchcmdindex)) {
        EndTagsBatchCancelled();
        return;
    }
    if (OnDevicesBatchCMDProgress)
        OnDevicesBatchCMDProgress(this, false, detectindex, 2 * GetDeviceCount(), batchcmdindex, FAktCmdBatchIndexNum,
                                  Byte(driver->CmdReceived()), driver->HARTErrorStr());
    // The cancel question and the progress event run outside code, which may have ended the batch
    // and dropped the walker.
    if (!FBatchInProgress || !FWalker)
        return;
    TagsWalk(FWalker->AfterAnswer());
}

// Separates silence, which may be retried, from the other transport errors, which end the batch at
// once.
void TBaseHARTNetwork::TagsComError(const QString& ErrorStr, TComErrorKind Kind)
{
    if (!FBatchInProgress)
        return;
    if (Kind == TComErrorKind::NoAnswer) {
        if (THART_Generic* driver = GetDevice(detectindex))
            driver->IncLostRxCount();
        if (FBatchStopRequest) {
            EndTagsBatchCancelled();
            return;
        }
        // Silence is not retried here without asking: retry is the suggested answer, and the
        // handler or the user decides on it.
        ReportTagsBatchError(QStringLiteral("Error: ") + ErrorStr + QStringLiteral("\r\n")
                                 + Format(QStringLiteral("Device: %d"), {int(detectindex)}),
                             detectindex, rt_errMode_Retry);
        return;
    }
    AddLog(QStringLiteral("ERR"), QStringLiteral("Error: ") + ErrorStr
                                      + Format(QStringLiteral("(%d device), process end!"), {int(detectindex)}));
    ReportTagsBatchError(QStringLiteral("Error: ") + ErrorStr, detectindex, rt_errMode_immediately_end_process);
}

// A request that could not be sent ends the batch; no retry or next device is offered.
void TBaseHARTNetwork::TagsSendError(const QString& ErrorStr)
{
    if (!FBatchInProgress)
        return;
    const QString text = QStringLiteral("Fatal error! Error: ") + ErrorStr;
    AddLog(QStringLiteral("ERR"), text);
    ReportTagsBatchError(text, detectindex, rt_errMode_immediately_end_process);
}

// Supplies the tag batch's own ways of going on and of ending to the error rule shared with the
// multi-device batch.
void TBaseHARTNetwork::ReportTagsBatchError(const QString& ErrorMsg, Byte DevIndex, TRetryErrorMode Mode)
{
    ReportDevicesBatchError(
        ErrorMsg, DevIndex, Mode, [this] { TagsNextDevice(); }, [this] { EndTagsBatch(true); });
}

// The error rule both device-walking batches share: the bound event (or the user) answers retry, next device
// or end; an immediate end needs no answer.
void TBaseHARTNetwork::ReportDevicesBatchError(const QString& ErrorMsg, Byte DevIndex, TRetryErrorMode Mode,
                                               const std::function<void()>& NextDevice,
                                               const std::function<void()>& EndWithError)
{
    // The suggested mode is the preset answer, so a bound handler that changes nothing accepts it:
    // after a silent device that is a retry.
    TRetryErrorMode answer = Mode;
    if (OnDevicesBatchCMDError)
        OnDevicesBatchCMDError(this, ErrorMsg, DevIndex, answer);
    else if (Mode != rt_errMode_immediately_end_process)
        answer = TRetryErrorMode(AskTheUser({nqk_DevicesBatchError, DevIndex, ErrorMsg, Mode, rt_errMode_End}));
    // The handler or the question may have ended the batch in the meantime. Acting on the answer
    // would then touch a batch already cleared away.
    if (!FBatchInProgress)
        return;
    // Mode is tested here and not the answer, so a handler is told of an immediate end but cannot
    // overrule it.
    if (Mode == rt_errMode_immediately_end_process) {
        EndWithError();
        return;
    }
    switch (answer) {
    case rt_errMode_Retry:
        AddLog(QStringLiteral("ERR"),
               QStringLiteral("Error: ") + ErrorMsg + Format(QStringLiteral("(%d device), retry..."), {int(DevIndex)}));
        // The walker is not moved by a retry, so the answer to the repeated frame still belongs to
        // the same step.
        ResendLastFrameTo(GetDevice(DevIndex));
        break;
    case rt_errMode_Next:
        AddLog(QStringLiteral("ERR"), QStringLiteral("Error: ") + ErrorMsg
                                          + Format(QStringLiteral("(%d device), go to next..."), {int(DevIndex)}));
        NextDevice();
        break;
    default:
        // Whatever else the handler answers ends the batch: left waiting, it would hold the network.
        EndWithError();
        break;
    }
}

// Common teardown of both batches. The state is cleared before Report runs, so that a handler may
// start a new operation from the end event. A caller whose report needs the old position or total
// must copy it beforehand.
void TBaseHARTNetwork::EndDevicesBatch(bool TagsBatch, const std::function<void()>& Report)
{
    FWalker.reset();
    // The tag batch prepared lists for devices whether selected or not, so it clears the lists of
    // all; the multi-device batch clears those of the selected devices.
    for (THARTNetworkDeviceObject* device : FDevices)
        if (TagsBatch || device->Selected())
            if (THART_Generic* driver = device->DeviceHARTEngine())
                driver->ClearBatchList();
    BindIdleHandlers();
    FBatchInProgress = false;
    FBatchStopRequest = false;
    if (TagsBatch) {
        detectindex = 0;
        batchcmdindex = 0;
    } else {
        FMultiBatchLastDeviceIndex = -1;
        FMultiBatchLastCmdIndex = 0;
        FMultiBatchCmdDbNum = 0;
    }
    FAktCmdBatchIndexNum = 0;
    StopCancelTimeOut();
    // Taken before Report, so that SetIdleUnlessRestarted can tell whether a handler began another
    // operation.
    const std::uint64_t serial = FOperationSerial;
    Report();
    SetIdleUnlessRestarted(serial);
}

// The test on FBatchInProgress makes a second end do nothing, so error paths that meet here raise
// one end event.
void TBaseHARTNetwork::EndTagsBatch(bool EndError)
{
    if (!FBatchInProgress)
        return;
    EndDevicesBatch(true, [&] {
        if (OnDevicesBatchCMDEnd)
            OnDevicesBatchCMDEnd(this, EndError);
    });
}

void TBaseHARTNetwork::EndTagsBatchCancelled()
{
    if (!FBatchInProgress)
        return;
    // Copied because EndDevicesBatch sets both fields to 0 before it calls the report.
    const Byte device = detectindex;
    const Byte cursor = batchcmdindex;
    EndDevicesBatch(true, [&] {
        if (OnDevicesBatchCMDEndCancel)
            OnDevicesBatchCMDEndCancel(this, device, 2 * GetDeviceCount(), cursor);
    });
}

// ---------------------------------------------------------------------------------------------------------
// The multi-device batch

void TBaseHARTNetwork::StartMultiBatchCommandList(TSystemStatus sys_status)
{
    StopRecordingForOperation();
    EndAutoRepeatMode();
    if (FDevices.empty())
        return;
    // Adds up the steps of the selected devices with a usable ID: batches of 3 and 5 steps give a
    // total of 8 for the progress events.
    Integer total = 0;
    Integer devices = 0;
    for (THARTNetworkDeviceObject* device : FDevices) {
        THART_Generic* driver = device->DeviceHARTEngine();
        if (device->Selected() && HasUsableDevID(driver)) {
            total += driver->BatchList().Count();
            ++devices;
        }
    }
    // With nothing selected the call returns with neither a start nor an end event.
    if (devices == 0)
        return;
    FMultiBatchCmdDbNum = total;
    BindTransport(ntu_MultiBatch, 1);
    // EndDevicesBatch does not reset this flag, so after the end it still tells that the batch was
    // cancelled, until the next start clears it.
    FMultiBatchDevicesCmdCancelProgress = false;
    BeginOperation();
    FBatchInProgress = true;
    FMultiBatchLastDeviceIndex = GetNextSelectedBatchDevIndex(-1);
    // The selected devices may have empty batch lists. The batch was marked as running above, so
    // this end reports an error and restores the idle handlers.
    if (FMultiBatchLastDeviceIndex < 0) {
        EndMultiBatch(true);
        return;
    }
    FMultiBatchLastCmdIndex = 0;
    FAktCmdBatchIndexNum = 0;
    FBatchStopRequest = false;
    if (OnDevicesBatchCMDStart)
        OnDevicesBatchCMDStart(this, Byte(FMultiBatchLastDeviceIndex), FMultiBatchCmdDbNum);
    SetSystemStatus(sys_status);
    // Covers both the start handler and the change of status, since either may lead to an end of
    // the batch.
    if (!FBatchInProgress)
        return;
    FWalker = std::make_unique<TBatchWalker>(GetDevice(Byte(FMultiBatchLastDeviceIndex))->BatchList());
    MultiBatchWalk(FWalker->Start());
}

// Works as TagsWalk does but is stricter: a request that cannot be built, or a control step with
// another outcome than a plain end, ends the whole batch with an error and not just this device's
// part.
void TBaseHARTNetwork::MultiBatchWalk(TBatchWalker::TStepResult Step)
{
    for (;;) {
        THART_Generic* driver = GetDevice(Byte(FMultiBatchLastDeviceIndex));
        const TWalkResult reached = WalkToRequest(Step, driver, false);
        if (reached == wr_Request)
            break;
        if (reached == wr_ControlOther || reached == wr_QueryFailed) {
            EndMultiBatch(true);
            return;
        }
        const Integer next = GetNextSelectedBatchDevIndex(FMultiBatchLastDeviceIndex);
        if (next < 0) {
            EndMultiBatch(false);
            return;
        }
        FMultiBatchLastDeviceIndex = next;
        FWalker = std::make_unique<TBatchWalker>(GetDevice(Byte(next))->BatchList());
        Step = FWalker->Start();
    }
    const Byte index = Byte(FMultiBatchLastDeviceIndex);
    THART_Generic* driver = GetDevice(index);
    FMultiBatchLastCmdIndex = FWalker->Cursor();
    ++FAktCmdBatchIndexNum;
    const std::uint64_t serial = FOperationSerial;
    if (!SendDeviceFrame(index) || !SameOperation(serial) || !FBatchInProgress)
        return;
    if (OnDevicesBatchCMDProgress)
        OnDevicesBatchCMDProgress(this, true, index, FMultiBatchCmdDbNum, FMultiBatchLastCmdIndex, FAktCmdBatchIndexNum,
                                  Byte(driver->CmdTransmitted()), driver->HARTErrorStr());
}

// The action for the answer "next" in this batch: the steps left of the current device are dropped
// and the next selected device starts from its first step.
void TBaseHARTNetwork::MultiBatchNextDevice()
{
    const Integer next = GetNextSelectedBatchDevIndex(FMultiBatchLastDeviceIndex);
    if (next < 0) {
        EndMultiBatch(false);
        return;
    }
    FMultiBatchLastDeviceIndex = next;
    FMultiBatchLastCmdIndex = 0;
    FWalker = std::make_unique<TBatchWalker>(GetDevice(Byte(next))->BatchList());
    MultiBatchWalk(FWalker->Start());
}

// Differs from the tag batch in the treatment of a refusal: here it is sent again up to the limit
// and then reported, instead of being accepted as an answer.
void TBaseHARTNetwork::MultiBatchReceived(const Byte* Buffer, int Count)
{
    const Byte index = Byte(FMultiBatchLastDeviceIndex);
    // The index is -1 when no batch has a device in service, and it must not reach GetDevice as a
    // Byte.
    THART_Generic* driver = FMultiBatchLastDeviceIndex >= 0 ? GetDevice(index) : nullptr;
    if (!FBatchInProgress || !driver)
        return;
    const TComError result = driver->Process(Buffer, Count);
    LogProcessResult(result, driver);
    if (PassedOverAnswerNotForRequest(driver, false))
        return;
    CountAnswer(result, driver);
    if (result == cerr_OK) {
        RaiseDeviceChanged(driver);
    } else {
        RaiseDeviceFrameError(driver);
    }
    // Without a transport engine this is false, so an error is reported and not sent again.
    // Damaged and refused answers share this limit.
    const bool belowLimit = FComEngine && FComEngine->GetReSendLastFrameNum() < FMaxReSendRetryNum;
    const THART_FRAMERROR frameError = driver->GetLastFrameError();
    if (result == cerr_FRAMEERROR && (frameError == hferr_CRC || frameError == hferr_LEN)) {
        if (belowLimit) {
            if (FBatchStopRequest)
                EndMultiBatchCancelled();
            else
                ResendLastFrameTo(driver);
            return;
        }
        ReportMultiBatchError(DamageText(QStringLiteral("Hiba!\r\nHART: "), driver), rt_errMode_End);
        return;
    }
    // Settled before the refusal below is sent again, so a device that keeps refusing does not
    // hold up a cancel.
    if (FBatchStopRequest && AskDevicesBatchCancel(index, FMultiBatchCmdDbNum, FMultiBatchLastCmdIndex)) {
        EndMultiBatchCancelled();
        return;
    }
    if (result != cerr_OK) {
        if (belowLimit) {
            ResendLastFrameTo(driver);
            return;
        }
        // rt_errMode_EndError has no case of its own in the shared error rule: left unchanged, it
        // ends the batch.
        ReportMultiBatchError(DamageText(QStringLiteral("HART: "), driver), rt_errMode_EndError);
        return;
    }
    if (OnDevicesBatchCMDProgress)
        OnDevicesBatchCMDProgress(this, false, index, FMultiBatchCmdDbNum, FMultiBatchLastCmdIndex,
                                  FAktCmdBatchIndexNum, Byte(driver->CmdReceived()), driver->HARTErrorStr());
    if (!FBatchInProgress || !FWalker)
        return;
    // The cursor is kept from before the step so that a repeat can be recognised. If a total of 8
    // was announced and one step goes out three times, its two repeats raise the total to 10, and
    // the running number does not pass it.
    const Byte from = FWalker->Cursor();
    const TBatchWalker::TStepResult step = FWalker->AfterAnswer();
    if (step == TBatchWalker::bwr_Send && FWalker->Cursor() == from)
        ++FMultiBatchCmdDbNum; // a step sent again with its next index
    MultiBatchWalk(step);
}

// Silence is first retried up to the resend limit and reported after that; the other errors end
// the batch immediately.
void TBaseHARTNetwork::MultiBatchComError(const QString& ErrorStr, TComErrorKind Kind)
{
    if (!FBatchInProgress)
        return;
    const Integer device = FMultiBatchLastDeviceIndex;
    if (Kind != TComErrorKind::NoAnswer) {
        AddLog(QStringLiteral("ERR"), QStringLiteral("Error: ") + ErrorStr
                                          + Format(QStringLiteral("(%d device), process end!"), {int(device)}));
        ReportMultiBatchError(QStringLiteral("Error: ") + ErrorStr, rt_errMode_immediately_end_process);
        return;
    }
    if (THART_Generic* driver = device >= 0 ? GetDevice(Byte(device)) : nullptr)
        driver->IncLostRxCount();
    if (FBatchStopRequest) {
        EndMultiBatchCancelled();
        return;
    }
    if (FComEngine && FComEngine->GetReSendLastFrameNum() < FMaxReSendRetryNum) {
        ResendLastFrameTo(device >= 0 ? GetDevice(Byte(device)) : nullptr);
        return;
    }
    ReportMultiBatchError(QStringLiteral("Error: ") + ErrorStr + QStringLiteral("\r\n")
                              + Format(QStringLiteral("Device: %d"), {int(device)}),
                          rt_errMode_Retry);
}

void TBaseHARTNetwork::MultiBatchSendError(const QString& ErrorStr)
{
    if (!FBatchInProgress)
        return;
    const QString text = QStringLiteral("Fatal error! Error: ") + ErrorStr;
    AddLog(QStringLiteral("ERR"), text);
    ReportMultiBatchError(text, rt_errMode_immediately_end_process);
}

// An index of -1 would turn into 255 as a Byte, so device 0 is named when none is in service.
void TBaseHARTNetwork::ReportMultiBatchError(const QString& ErrorMsg, TRetryErrorMode Mode)
{
    const Byte device = Byte(std::max(FMultiBatchLastDeviceIndex, 0));
    ReportDevicesBatchError(
        ErrorMsg, device, Mode, [this] { MultiBatchNextDevice(); }, [this] { EndMultiBatch(true); });
}

void TBaseHARTNetwork::EndMultiBatch(bool EndError)
{
    if (!FBatchInProgress)
        return;
    EndDevicesBatch(false, [&] {
        if (OnDevicesBatchCMDEnd)
            OnDevicesBatchCMDEnd(this, EndError);
    });
}

void TBaseHARTNetwork::EndMultiBatchCancelled()
{
    if (!FBatchInProgress)
        return;
    // Position and total are copied before EndDevicesBatch resets them, because the cancel event
    // still has to tell them.
    const Byte device = Byte(std::max(FMultiBatchLastDeviceIndex, 0));
    const Byte cursor = FMultiBatchLastCmdIndex;
    const Integer total = FMultiBatchCmdDbNum;
    FMultiBatchDevicesCmdCancelProgress = true;
    EndDevicesBatch(false, [&] {
        if (OnDevicesBatchCMDEndCancel)
            OnDevicesBatchCMDEndCancel(this, device, total, cursor);
    });
}
