// TBaseHARTNetwork: the address scan. A temporary generic driver (the scan driver) builds the
// identification requests of each address; every device that answers command 0 (or 11 or 21) is handed to
// the device-object factory, and its tag, descriptor, date and message reads are copied into it.
#include "hart/BaseHARTNetwork.h"

#include "hart/HARTGeneric.h"
#include "hart/HARTNetworkDeviceObject.h"
#include "platform/SysUtils.h"
#include "transport/ComEngine.h"

#include <QCoreApplication>

namespace {

// Upper end of the address range. SpecialDetect cuts a larger end address down to it, and
// EndDetection puts it back as the default end of the range.
constexpr Byte HighestShortAddress = 63;
// The scan reports its progress against this many addresses, whatever its range.
constexpr Integer DetectAllNumber = 63;

// Only an answer to one of these commands makes DetectReceived hand the device to the factory; a
// good answer to another command just reports progress under its command name.
bool IsIdentificationCommand(Word Command)
{
    return Command == 0 || Command == 11 || Command == 21;
}

// Factory, type and device id in hexadecimal, padded to 2, 2 and 6 digits: 38, 6 and 4660 give
// 26.06.001234.
QString DeviceIdText(const TDevice& Device)
{
    return Format(QStringLiteral("%0.2x.%0.2x.%0.6x"), {int(Device.DevFactID), int(Device.DevTypeID), Device.DevID});
}

} // namespace

// The end address is inclusive: with 15 the scan still asks address 15. The start comes from
// FSpecialDetectKezdoCim, which EndDetection sets back to 0, so a plain scan after a finished one
// begins at address 0. The device list is emptied first.
void TBaseHARTNetwork::Detect(Byte aMaxAddress)
{
    FMaxDetectIndex = aMaxAddress;
    FSpecialDetectModeNoClearDevList = false;
    StartDetection();
}

// Scans start_cim to end_cim, both included. The range, retry and first-only settings last for one
// scan, because EndDetection restores their defaults; the keep-the-list flag is not restored
// there, so Detect clears it itself.
void TBaseHARTNetwork::SpecialDetect(Byte MaxRetryNum, bool OnlyFirstDetectOn, Byte start_cim, Byte end_cim,
                                     bool aNoClearDeviceListBeforeStarDetect)
{
    // An impossible range returns silently, with no start or end event. The start is checked
    // before the end is cut: 10 to 80 becomes 10 to 63, while 70 to 80 is refused.
    if (end_cim < start_cim || start_cim > HighestShortAddress)
        return;
    if (end_cim > HighestShortAddress)
        end_cim = HighestShortAddress;
    FSpecialDetectKezdoCim = start_cim;
    FSpecialDetectVegCim = end_cim;
    FSpecialDetectMetodOn = true;
    FSpecialDetectMaxRetryNum = MaxRetryNum;
    FMaxDetectIndex = end_cim;
    FSpecialDetectModeNoClearDevList = aNoClearDeviceListBeforeStarDetect;
    FSpecialDetectOnlyFirstDetectOn = OnlyFirstDetectOn;
    StartDetection();
}

// This only files a request. The batch of the current address runs on, and DetectNextAddress then
// asks whether the scan may really stop.
void TBaseHARTNetwork::DetectCancel()
{
    FDetectStopRequest = true;
    StartCancelTimeOut(FTimeOutTimer_TimeOutValue);
}

// Common start of both scans: sets up the list, the transport and a fresh scan driver, tells the
// start, then sends the first request. From there the scan is driven by answers and errors, each
// leading to DetectWalk, DetectNextAddress or EndDetection.
void TBaseHARTNetwork::StartDetection()
{
    StopRecordingForOperation();
    EndAutoRepeatMode();
    FDetectStopRequest = false;
    if (!FSpecialDetectModeNoClearDevList) {
        // The entries name devices by their index: they go with the devices.
        FPollingList.clear();
        Devices_FreeAll();
    }
    detectindex = 0;
    batchcmdindex = 0;
    BindTransport(ntu_Detect, FSpecialDetectMaxRetryNum);

    FreeAndNil(HART_DeviceForDetection);
    HART_DeviceForDetection = Create<THART_Generic>(this);
    // A network that accepts device id 0 also reads the texts of such a device.
    HART_DeviceForDetection->SetDevIDIsPossibleZeroModeOn(FDevIDPossibleZeroModeOn);
    detectindex = FSpecialDetectKezdoCim;
    FDetectInProgress = true;
    BeginOperation();
    SetSystemStatus(sys_stat_DETECTING);
    // Copied before the handlers run: one that ends the scan makes EndDetection reset the special
    // mode, and the handlers after it must still be told the same values.
    const Integer first = detectindex;
    const bool special = FSpecialDetectMetodOn;
    FEventLinks.ForEach<THARTNetworkEventLinks>([&](THARTNetworkEventLinks* link) {
        const TDeviceSearchingStartEvent handler = link->OnDeviceSearchingStart;
        if (handler)
            GuardedLinkCall([&] { handler(this, first, special); });
    });
    if (OnDeviceSearchingStart)
        OnDeviceSearchingStart(this, first, special);
    // A start handler may have ended the scan, and EndDetection has then freed the scan driver
    // that the next call needs.
    if (!FDetectInProgress)
        return;
    DetectPrepareAddressAndSend();
}

// The position is the address itself: a scan of 10 to 15 reports 10 of 63 up to 15 of 63. While a
// stop request stands nothing is reported, and FDetectStateProgress keeps its last value.
void TBaseHARTNetwork::DetectProgress(Integer position, TFoundTypes State, const QString& Text)
{
    if (FDetectStopRequest)
        return;
    FDetectStateProgress = State;
    FEventLinks.ForEach<THARTNetworkEventLinks>([&](THARTNetworkEventLinks* link) {
        const TDeviceSearchingProgressEvent handler = link->OnDeviceSearchingProgress;
        if (handler)
            GuardedLinkCall([&] { handler(this, position, DetectAllNumber, State, Text); });
    });
    if (OnDeviceSearchingProgress)
        OnDeviceSearchingProgress(this, position, DetectAllNumber, State, Text);
}

// With process_end false the failure concerns one address and the scan goes on; EndDetection
// passes true for an error that ends it. Unlike DetectProgress, this reports during a stop request
// too.
void TBaseHARTNetwork::DetectError(const QString& ErrorMsg, bool process_end)
{
    const Byte count = Byte(GetDeviceCount());
    FEventLinks.ForEach<THARTNetworkEventLinks>([&](THARTNetworkEventLinks* link) {
        const TErrorOfDetectEvent handler = link->OnErrorOfDetect;
        if (handler)
            GuardedLinkCall([&] { handler(this, count, ErrorMsg, process_end); });
    });
    if (OnErrorByDeviceDetect)
        OnErrorByDeviceDetect(this, count, ErrorMsg, process_end);
}

void TBaseHARTNetwork::DetectPrepareAddressAndSend()
{
    THART_Generic* scan = HART_DeviceForDetection;
    scan->PrepareReadCmd000AndDevIDInfos(detectindex, FMaxDetectIndex);
    // A progress handler could end this scan and start another. FDetectInProgress would then be
    // true again, so the serial and the driver pointer are compared as well.
    const std::uint64_t serial = FOperationSerial;
    DetectProgress(detectindex, f_searching, QString());
    // A progress handler may end the scan (the port closed under it, a cancel): the scanning device is gone then.
    if (!FDetectInProgress || serial != FOperationSerial || HART_DeviceForDetection != scan)
        return;
    FAktCmdBatchCommandNum = scan->BatchList().Count();
    FAktCmdBatchIndexNum = 0;
    batchcmdindex = 0;
    FWalker = std::make_unique<TBatchWalker>(scan->BatchList());
    const TBatchWalker::TStepResult step = FWalker->Start();
    if (step != TBatchWalker::bwr_Send) {
        // The start of the batch leaves nothing to send at this address: the scan goes on with the next.
        scan->ClearBatchList();
        // This calls back into DetectPrepareAddressAndSend, so addresses with nothing to send are
        // passed in nested calls until a request goes out or the range ends.
        DetectNextAddress();
        return;
    }
    DetectWalk(step, BatchNoStep);
}

// Takes the walk to its next request and sends it; the answer comes back through DetectReceived. A
// request that cannot be built, or a batch with no request left, closes the address and moves on.
// From is the step just answered, or BatchNoStep at the start of an address.
void TBaseHARTNetwork::DetectWalk(TBatchWalker::TStepResult Step, Byte From)
{
    THART_Generic* scan = HART_DeviceForDetection;
    switch (WalkToRequest(Step, scan, true)) {
    case wr_Request: break;
    case wr_QueryFailed:
        AddLog(QStringLiteral("ERR"), QCoreApplication::translate("TBaseHARTNetwork", "Error by device detect..."));
        DetectNextAddress();
        return;
    default: DetectNextAddress(); return;
    }
    CountStep(From, FWalker->Cursor());
    batchcmdindex = FWalker->Cursor();
    TBufferType frame{};
    Byte count = 0;
    scan->GetOutgoingFrame(frame, count);
    SendRaw(frame.data(), count);
}

// Every way of finishing an address leads here. A pending stop request is settled first, then the
// first-device-only mode, then the end of the range; only after these is the next address asked.
void TBaseHARTNetwork::DetectNextAddress()
{
    if (!FDetectInProgress)
        return;
    FWalker.reset();
    if (FDetectStopRequest) {
        StopCancelTimeOut();
        bool enabled = true;
        const Byte count = Byte(GetDeviceCount());
        FEventLinks.ForEach<THARTNetworkEventLinks>([&](THARTNetworkEventLinks* link) {
            const TDeviceSearchingCancelEvent handler = link->OnDeviceSearchingCancel;
            // A link refuses the cancel by setting enabled to false. One refusal is enough: the
            // links after it, the network's own handler and the user are not asked any more.
            if (enabled && handler)
                GuardedLinkCall([&] { handler(this, count, enabled); });
        });
        if (enabled) {
            if (OnDetectCancelByUserEnabled)
                OnDetectCancelByUserEnabled(this, count, enabled);
            else
                enabled = AskTheUser({nqk_DetectCancel, detectindex, QString(), rt_errMode_OK, 1}) != 0;
        }
        // A refused cancel withdraws the request, so progress is reported again and the scan goes
        // on with the next address.
        FDetectStopRequest = enabled;
        if (enabled) {
            EndDetection(de_Cancelled);
            return;
        }
    }
    if (FOnlyFirstDetect && GetDeviceCount() > 0) {
        EndDetection(de_Normal);
        return;
    }
    // Tested before the increment, so the last address is itself scanned: with a maximum of 15,
    // the scan ends after address 15 has been dealt with.
    if (detectindex >= FMaxDetectIndex) {
        EndDetection(de_Normal);
        return;
    }
    ++detectindex;
    if (FSpecialDetectMetodOn
        && (detectindex > FSpecialDetectVegCim || (FSpecialDetectOnlyFirstDetectOn && GetDeviceCount() > 0))) {
        EndDetection(de_Normal);
        return;
    }
    DetectPrepareAddressAndSend();
}

// Decodes one answer, copies the texts read so far into the listed device, then acts on the
// result: a good answer leads to the next step of the batch, a damaged one may be asked for again,
// and other failures close the address.
void TBaseHARTNetwork::DetectReceived(const Byte* Buffer, int Count)
{
    THART_Generic* scan = HART_DeviceForDetection;
    if (!FDetectInProgress || !scan)
        return;
    const TComError result = scan->Process(Buffer, Count);
    LogProcessResult(result, scan);
    // An answer that does not belong to the request moves nothing: the walk stays at its step.
    if (PassedOverAnswerNotForRequest(scan, false))
        return;

    // The texts the scan driver read go into the listed device it identified.
    if (THARTNetworkDeviceObject* listed = FindDeviceObjectByIdent(scan)) {
        THART_Generic* driver = listed->DeviceHARTEngine();
        driver->SetReceivedTransmittedCmdNum(scan->CmdReceived(), scan->CmdTransmitted());
        // Tag, descriptor and date share one flag and the message has its own, so a text that was
        // not read leaves the listed device's value as it was.
        const bool tagRead = scan->ReadCmd000TagDateRdSuccessfull();
        const bool messageRead = scan->ReadCmd000MsgRdSuccessfull();
        if (tagRead) {
            driver->SetTag(scan->Tag());
            driver->SetDescriptor(scan->Descriptor());
            driver->SetDate(scan->Date());
        }
        if (messageRead)
            driver->SetMessage(scan->Message());
        if (tagRead || messageRead)
            RaiseDeviceChanged(driver);
    }

    if (result == cerr_OK) {
        if (IsIdentificationCommand(scan->CmdReceived())) {
            const TDevice identity = scan->GetDeviceIDData();
            switch (AddDetectedDevice(scan)) {
            case 0:
                DetectProgress(detectindex, f_found, QString());
                AddLog(QStringLiteral("SYS"), QCoreApplication::translate("TBaseHARTNetwork", "Found device (%1)...")
                                                  .arg(DeviceIdText(identity)));
                break;
            // The progress state is the same as for an unsupported device; only the log tells them
            // apart. The batch goes on here, so texts read next refresh the device already listed.
            case 2:
                DetectProgress(detectindex, f_found_but_not_supported, QString());
                AddLog(QStringLiteral("SYS"),
                       QCoreApplication::translate("TBaseHARTNetwork",
                                                   "Found device (%1)..., but this is already in the list!")
                           .arg(DeviceIdText(identity)),
                       LogClass_Warning);
                break;
            default:
                DetectProgress(detectindex, f_found_but_not_supported, QString());
                // Its texts are not read: nothing would keep them.
                scan->ClearReadCmd000SuccessfullOkState();
                AddLog(QStringLiteral("SYS"),
                       QCoreApplication::translate("TBaseHARTNetwork", "Found device (%1)..., but not supported!")
                           .arg(DeviceIdText(identity)));
                break;
            }
        } else {
            DetectProgress(detectindex, f_searching, scan->GetLastReceivedCommandNameStr());
        }
        // The handlers called above may have ended the scan, and the walker is gone then.
        if (!FDetectInProgress || !FWalker)
            return;
        // Read before AfterAnswer moves the cursor, since DetectWalk needs the step that was
        // answered.
        const Byte from = FWalker->Cursor();
        DetectWalk(FWalker->AfterAnswer(), from);
        return;
    }

    if (IsIdentificationCommand(scan->CmdReceived()))
        DetectProgress(detectindex, f_notfound, QString());
    if (result == cerr_FRAMEERROR) {
        const QString frameError = scan->GetLastFrameErrorStr();
        const bool damaged = IsDamagedAnswer(scan);
        AddLog(QStringLiteral("FERR"), damaged && scan->LastResponseCodes().Com_Error == 0
                                           ? QStringLiteral("HART: ") + frameError
                                           : QStringLiteral("FRAMEERROR!"));
        // Only an answer damaged on its way is worth asking for again; a device that refuses a command
        // would refuse it every time.
        if (damaged && FComEngine && FComEngine->GetReSendLastFrameNum() <= FMaxReSendRetryNum) {
            // The address stays open and the walker keeps its cursor, so the repeated answer
            // counts for the same step.
            FComEngine->ReSendLastFrame();
            return;
        }
        DetectError(QStringLiteral("Frame error"), false);
        DetectNextAddress();
        return;
    }
    AddLog(QStringLiteral("ERR"), QCoreApplication::translate("TBaseHARTNetwork", "Error by device detect..."));
    DetectError(QStringLiteral("Unknow error"), false);
    DetectNextAddress();
}

void TBaseHARTNetwork::DetectComError(const QString& ErrorStr, TComErrorKind Kind)
{
    if (!FDetectInProgress)
        return;
    // Silence is the ordinary result at an unused address and costs only that address. Any other
    // communication error ends the whole scan.
    if (Kind == TComErrorKind::NoAnswer) {
        DetectError(QStringLiteral("No answer"), false);
        DetectProgress(detectindex, f_notfound, QString());
        DetectNextAddress();
        return;
    }
    EndDetection(de_Error, ErrorStr);
}

void TBaseHARTNetwork::DetectSendError(const QString& ErrorStr)
{
    if (!FDetectInProgress)
        return;
    EndDetection(de_Error, ErrorStr);
}

// The single end of a scan; a second call does nothing. The driver, the handlers and the scan
// settings are put back before anyone is told, so an end handler finds the scan finished.
void TBaseHARTNetwork::EndDetection(TDetectEnd How, const QString& ErrorMsg)
{
    if (!FDetectInProgress)
        return;
    // The walker was built from the scan driver's batch list, so it goes before the driver.
    FWalker.reset();
    FreeAndNil(HART_DeviceForDetection);
    BindIdleHandlers();
    FDetectInProgress = false;
    FSpecialDetectKezdoCim = 0;
    FSpecialDetectVegCim = HighestShortAddress;
    FSpecialDetectMetodOn = false;
    FSpecialDetectMaxRetryNum = 1;
    FSpecialDetectOnlyFirstDetectOn = false;
    StopCancelTimeOut();
    const std::uint64_t serial = FOperationSerial;
    const Byte count = Byte(GetDeviceCount());
    switch (How) {
    case de_Normal:
        FEventLinks.ForEach<THARTNetworkEventLinks>([&](THARTNetworkEventLinks* link) {
            const TNEndOfDetectEvent handler = link->OnDeviceSearchingEnd;
            if (handler)
                GuardedLinkCall([&] { handler(this, count); });
        });
        if (OnEndOfDetect)
            OnEndOfDetect(this, count);
        break;
    case de_Cancelled:
        FEventLinks.ForEach<THARTNetworkEventLinks>([&](THARTNetworkEventLinks* link) {
            const TDeviceSearchingEndCancelEvent handler = link->OnDeviceSearchingEndCancel;
            if (handler)
                GuardedLinkCall([&] { handler(this, count); });
        });
        if (OnDetectCancelByUser)
            OnDetectCancelByUser(this, count);
        break;
    case de_Error:
        // The error ends the scan: no end event follows it.
        DetectError(ErrorMsg, true);
        break;
    }
    // An end handler may already have begun another operation. The serial taken before the
    // handlers ran shows this, so that the new operation's status is not overwritten with idle.
    SetIdleUnlessRestarted(serial);
}
