// TBaseHARTNetwork: construction, the device list, observer records, status, logging, the transport's
// events, sending one device frame, the walk over a batch and the cancel time-out.
#include "hart/BaseHARTNetwork.h"

#include "hart/HARTFrameCompletion.h"
#include "hart/HARTGeneric.h"
#include "hart/HARTNetworkDeviceObject.h"
#include "platform/ComPort.h"
#include "platform/PortHolders.h"
#include "platform/PortIdentity.h"
#include "platform/SysUtils.h"
#include "platform/Timers.h"
#include "transport/ComEngine.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

namespace {

THARTNetworkTimerFactory& TimerFactory()
{
    static THARTNetworkTimerFactory factory;
    return factory;
}

std::unique_ptr<TComEngineTimer> CreateNetworkTimer(const QString& Name)
{
    if (const THARTNetworkTimerFactory& factory = TimerFactory())
        return factory(Name);
    return CreateWindowComEngineTimer();
}

// Everything one exchange brings back fits the device objects' receive buffer.
static_assert(HARTReceiveBufferSize >= ComEngineBufferSize);

} // namespace

// What the transport's events call: the answer and error handlers of the operation that runs.
struct TBaseHARTNetwork::TTransportDispatch
{
    TBaseHARTNetwork* Network;
    void operator()(TObject*, TComEngineBuffer& Buffer, Word& Count) const
    {
        Network->TransportReceived(Buffer.data(), Count);
    }
    void operator()(TObject*, const QString& ErrorStr, TComErrorKind Kind) const
    {
        Network->TransportError(ErrorStr, Kind);
    }
};

struct TBaseHARTNetwork::TTransportSendErrorDispatch
{
    TBaseHARTNetwork* Network;
    void operator()(TObject*, const QString& ErrorStr, TComErrorKind Kind) const
    {
        Network->TransportSendError(ErrorStr, Kind);
    }
};

THARTNetworkTimerFactory SetHARTNetworkTimerFactory(THARTNetworkTimerFactory Factory)
{
    THARTNetworkTimerFactory previous = std::move(TimerFactory());
    TimerFactory() = std::move(Factory);
    return previous;
}

TScopedHARTNetworkTimerFactory::TScopedHARTNetworkTimerFactory(THARTNetworkTimerFactory Factory)
    : FPrevious(SetHARTNetworkTimerFactory(std::move(Factory)))
{
}

TScopedHARTNetworkTimerFactory::~TScopedHARTNetworkTimerFactory()
{
    SetHARTNetworkTimerFactory(std::move(FPrevious));
}

bool IsReadingSystemStatus(TSystemStatus Status)
{
    switch (Status) {
    case sys_stat_GETDevINFO:
    case sys_stat_GetDevSTATUS:
    case sys_stat_NetworkPolling:
    case sys_stat_GETParams:
    case sys_stat_GETVMT:
    case sys_stat_OneCMD:
    case sys_stat_ReadSettings:
    case sys_stat_ReadingDeviceData: return true;
    default: return false;
    }
}

QString BatchErrorBoxText(const QString& Prefix, const QString& ErrorMsg)
{
    const QString text = DeviceRefusalText(ErrorMsg);
    const QString word = Prefix.trimmed();
    if (text.startsWith(QLatin1String("Error:")) || (!word.isEmpty() && text.startsWith(word)))
        return text;
    return Prefix + text;
}

QString DeviceRefusalText(const QString& ErrorMsg)
{
    // The communication's "OK" above the device's reason reads as a success heading a failure.
    // The engine's message heads the device's reason with its word in the language chosen.
    const QString shownHead = QStringLiteral("HART: OK\r\n") + QCoreApplication::translate("TBaseHARTNetwork", "Device : ");
    static const QString sourceHead = QStringLiteral("HART: OK\r\nDevice : ");
    const QString head = ErrorMsg.startsWith(shownHead) ? shownHead : sourceHead;
    if (!ErrorMsg.startsWith(head))
        return ErrorMsg;
    const QString rest = ErrorMsg.mid(head.size());
    const qsizetype end = rest.indexOf(QLatin1Char('\r'));
    const QString reason = end < 0 ? rest : rest.left(end);
    if (reason == QLatin1String("OK!"))
        return ErrorMsg;
    return QCoreApplication::translate("TBaseHARTNetwork", "The device refused the request: %1")
               .arg(THART_Generic::ErrorMessageShown(reason))
           + (end < 0 ? QString() : rest.mid(end));
}

bool IsWriteProtectRefusal(const THART_Generic* Driver, const QString& ErrorMsg)
{
    if (Driver && Driver->LastResponseCodes().WriteProtected())
        return true;
    const QString reason = QStringLiteral("INWRITE PROTECT!");
    return ErrorMsg.contains(reason) || ErrorMsg.contains(THART_Generic::ErrorMessageShown(reason));
}

// ---------------------------------------------------------------------------------------------------------
// Life

TBaseHARTNetwork::TBaseHARTNetwork(TComponent* AOwner, Integer myNID)
    : TComponent(nullptr), FMyID(myNID), FOwner(AOwner)
{
}

TBaseHARTNetwork::~TBaseHARTNetwork()
{
    // What BeforeDestruction did not get to (a plain delete).
    Devices_FreeAll();
    FreeAndNil(HART_DeviceForDetection);
}

void TBaseHARTNetwork::AfterConstruction()
{
    TComponent::AfterConstruction();
    FTimeOutTimer_CancelTime = CreateNetworkTimer(QStringLiteral("FTimeOutTimer_CancelTime"));
    FTimeOutTimer_CancelTime->OnTimer = [this] { CancelTimeOutExpired(); };
    FAutoRepeatTimer = CreateNetworkTimer(QStringLiteral("FAutoRepeatTimer"));
    FAutoRepeatTimer->OnTimer = [this] { AutoRepeatTimerTick(); };
    FPollingMaxTimeTimer = CreateNetworkTimer(QStringLiteral("FPollingMaxTimeTimer"));
    FPollingMaxTimeTimer->OnTimer = [this] { PollingMaxTimerTick(); };
    FRecordingIDLECheckerTimer = CreateNetworkTimer(QStringLiteral("FRecordingIDLECheckerTimer"));
    FRecordingIDLECheckerTimer->OnTimer = [this] { RecordingIDLECheckerTick(); };
    FPortLife = std::make_unique<TPortLife>(PortLifeHooks());
}

TPortLife::THooks TBaseHARTNetwork::PortLifeHooks()
{
    TPortLife::THooks hooks;
    hooks.PortPresent = [this] { return PortDevicePresent(); };
    hooks.AbsentReason = [this] { return PortAbsence(); };
    hooks.HasDevices = [this] { return GetDeviceCount() > 0; };
    hooks.PollingRuns = [this] { return GetPollingStateIsProgress(); };
    hooks.RecordingHeld = [this] { return FRecordingProgress && FRecordingLinkLost; };
    hooks.NetworkFree = [this] { return FSystemStatus == sys_stat_IDLE && !FIdentityDone; };
    hooks.PortOpen = [this] { return FComEngine && FComEngine->Connected(); };
    hooks.Open = [this] {
        if (!FComEngine)
            return false;
        FComEngine->Open(true);
        if (!FComEngine || !FComEngine->Connected())
            return false;
        // The device the network has on this port from now on: another one under the name later is not its modem.
        if (FComEngine->ComMode() == tComM_SerialPort) {
            FPortIdentity = std::make_unique<TPortIdentity>(
                ReadPortIdentity(FComEngine->Port(), SysfsRoot(), TCustomComPort::DeviceFolder()));
            FPortIdentityPort = FComEngine->Port();
        }
        return true;
    };
    hooks.Close = [this] {
        if (!FComEngine)
            return;
        // A send from a window still open after a loss is refused as to the lost port, naming it, not as to a port
        // merely closed.
        if (FPortLife && FPortLife->OutOfReach() && FPortLife->State() != TPortLifeState::NotConfirmed)
            FComEngine->MarkPortLost();
        FComEngine->Close();
    };
    hooks.EndWork = [this] { TerminatedInProgressProcess(); };
    hooks.AskDevices = [this] {
        FDevicesNotConfirmed.clear();
        const std::weak_ptr<char> life = FIdentityLife;
        CheckDevicesIdentity([this, life](const std::vector<Byte>& Unconfirmed, bool CutShort) {
            if (life.expired() || !FPortLife)
                return;
            FDevicesNotConfirmed = Unconfirmed;
            // Cut short: the port went (its loss is told on its own way) or the asking could not start.
            if (CutShort)
                FPortLife->Handle(PortDevicePresent() ? TPortLifeEvent::CheckCancelled : TPortLifeEvent::PortGone);
            else
                FPortLife->Handle(Unconfirmed.empty() ? TPortLifeEvent::DevicesAnswered
                                                      : TPortLifeEvent::DevicesDidNotAnswer);
        });
    };
    hooks.CancelAsking = [this] {
        if (!FIdentityDone)
            return;
        AbandonIdentityCheck(false);
        // The request on its way is given up with the asking: the close that follows ends no exchange.
        if (FComEngine)
            FComEngine->LastFrameDiscard();
    };
    hooks.ResumeRecording = [this] { ResumeRecordingAfterLinkLoss(); };
    hooks.Log = [this](const QString& Text) { AddLog(QStringLiteral("SYS"), Text); };
    return hooks;
}

TPortLifeReason TBaseHARTNetwork::PortAbsence() const
{
    if (!FComEngine)
        return TPortLifeReason::Gone;
    // What a Bluetooth LE link or a gateway needs is found only by trying.
    if (FComEngine->ComMode() != tComM_SerialPort)
        return TPortLifeReason::None;
    // A serial port is a device file, found where the port list finds it: a port of the list is a base name
    // ("ttyUSB0"), which no file of the working folder stands for.
    const QString port = FComEngine->Port();
    const TPortIdentity now = ReadPortIdentity(port, SysfsRoot(), TCustomComPort::DeviceFolder());
    if (!now.Exists)
        return TPortLifeReason::Gone;
    // A USB modem is known by its USB identity: another adapter that took its ttyUSB number is not the modem. A
    // pseudo-terminal's number given again is another program's terminal, unless the port's name is a link made anew
    // for it (a simulator started again). A built-in port cannot tell: its devices are asked.
    if (FPortIdentity && FPortIdentityPort == port
        && ((FPortIdentity->HasUsbDevice && !SameUsbDevice(*FPortIdentity, now))
            || !SamePseudoTerminal(*FPortIdentity, now)))
        return TPortLifeReason::OtherDevice;
    // Another program holds it now (this program's own hold is none).
    if (!FComEngine->Connected() && ReadPortHolding(port).HeldByOther())
        return TPortLifeReason::HeldByOther;
    return TPortLifeReason::None;
}

void TBaseHARTNetwork::TakeDeviceUnderPortName()
{
    FPortIdentity.reset();
    FPortIdentityPort.clear();
}

bool TBaseHARTNetwork::PortDeviceChangedUnseen() const
{
    if (!FComEngine || FComEngine->Connected() || FComEngine->ComMode() != tComM_SerialPort || !FPortIdentity
        || FPortIdentityPort != FComEngine->Port())
        return false;
    const TPortIdentity now = ReadPortIdentity(FComEngine->Port(), SysfsRoot(), TCustomComPort::DeviceFolder());
    return now.Exists
           && (!(now == *FPortIdentity) || now.NameInode != FPortIdentity->NameInode
               || now.NameChangeNs != FPortIdentity->NameChangeNs);
}

bool TBaseHARTNetwork::PortDevicePresent() const
{
    return PortAbsence() == TPortLifeReason::None;
}

void TBaseHARTNetwork::ResetPortLifeHooks()
{
    if (FPortLife)
        FPortLife->Hooks() = PortLifeHooks();
}

bool TBaseHARTNetwork::ReopenPortForWindow()
{
    if (!FComEngine)
        return false;
    // Only a port lost under the network opens again for a window: one the user closed stays closed.
    if (!FComEngine->Connected() && FPortLife && FPortLife->OutOfReach())
        FPortLife->Handle(TPortLifeEvent::WindowNeedsPort);
    return FComEngine && FComEngine->Connected();
}

void TBaseHARTNetwork::BeforeDestruction()
{
    // The port's life goes first: nothing of the network's end reaches it.
    FPortLife.reset();
    // Whoever waits for an identity check hears its end, also from a network that goes.
    if (FIdentityDone)
        AbandonIdentityCheck(true);
    if (FTimeOutTimer_CancelTime)
        FTimeOutTimer_CancelTime->Stop();
    if (FAutoRepeatTimer)
        FAutoRepeatTimer->Stop();
    if (FPollingMaxTimeTimer)
        FPollingMaxTimeTimer->Stop();
    if (FRecordingIDLECheckerTimer)
        FRecordingIDLECheckerTimer->Stop();
    FRecordingIDLECheckerRuns = false;
    FRecordingProgress = false;
    FRecordingCmdList.Clear();
    FPollingInProgress = false;
    FPollingList.clear();
    // The transport outlives the engine: nothing of it may call back into a freed engine.
    if (FComEngine) {
        if (FTransportUse == ntu_Polling)
            FComEngine->OnComStateChanged = nullptr;
        UnbindTransport();
        FComEngine = nullptr;
    }
    FWalker.reset();
    FreeAndNil(HART_DeviceForDetection);
    Devices_FreeAll();
    TComponent::BeforeDestruction();
}

void TBaseHARTNetwork::Notification(TComponent* AComponent, TOperation Operation)
{
    TComponent::Notification(AComponent, Operation);
    if (Operation != opRemove)
        return;
    if (AComponent == FComEngine)
        FComEngine = nullptr;
    // A device object freed by someone else leaves the list.
    const auto it = std::find(FDevices.begin(), FDevices.end(), AComponent);
    if (it != FDevices.end())
        FDevices.erase(it);
}

void TBaseHARTNetwork::SetComEngine(TComEngine* Value)
{
    if (Value == FComEngine)
        return;
    if (FComEngine)
        UnbindTransport();
    FComEngine = Value;
    if (FComEngine) {
        FComEngine->FreeNotification(this);
        FComEngine->SetFrameCompletionTest(
            [this](const Byte* Buffer, int Count) { return HARTAnswerCompletion(Buffer, Count, FAnswerToPrimary); });
        BindIdleHandlers();
    }
}

void TBaseHARTNetwork::UnbindTransport()
{
    FComEngine->OnReceived = nullptr;
    FComEngine->OnError = nullptr;
    FComEngine->OnErrorByDataSend = nullptr;
    FComEngine->SetFrameCompletionTest(nullptr);
    FComEngine->RemoveFreeNotification(this);
}

// ---------------------------------------------------------------------------------------------------------
// Devices

void TBaseHARTNetwork::Devices_FreeAll()
{
    std::vector<THARTNetworkDeviceObject*> devices;
    devices.swap(FDevices);
    for (THARTNetworkDeviceObject* device : devices)
        Free(device);
}

THART_Generic* TBaseHARTNetwork::GetDevice(Byte index) const
{
    THARTNetworkDeviceObject* device = GetDevice_(index);
    return device ? device->DeviceHARTEngine() : nullptr;
}

THARTNetworkDeviceObject* TBaseHARTNetwork::GetDevice_(Byte index) const
{
    return index < FDevices.size() ? FDevices[index] : nullptr;
}

THART_Generic* TBaseHARTNetwork::GetDeviceByDevID(Cardinal aDevID) const
{
    for (THARTNetworkDeviceObject* device : FDevices) {
        THART_Generic* driver = device->DeviceHARTEngine();
        if (driver && driver->DeviceIdentData()->DevID() == aDevID)
            return driver;
    }
    return nullptr;
}

THARTNetworkDeviceObject* TBaseHARTNetwork::FindDeviceObjectByDevID(const TDevice& aDevice) const
{
    // Device ids are unique only within one manufacturer's device type: two devices of different types
    // may carry the same id.
    for (THARTNetworkDeviceObject* device : FDevices) {
        THART_Generic* driver = device->DeviceHARTEngine();
        if (!driver)
            continue;
        const TDeviceIdentData* ident = driver->DeviceIdentData();
        if (ident->DevID() == aDevice.DevID && ident->FactoryID() == aDevice.DevFactID
            && ident->TypeID() == aDevice.DevTypeID)
            return device;
    }
    return nullptr;
}

THARTNetworkDeviceObject* TBaseHARTNetwork::FindDeviceObjectByIdent(THART_Generic* Driver) const
{
    return Driver ? FindDeviceObjectByDevID(Driver->GetDeviceIDData()) : nullptr;
}

Byte TBaseHARTNetwork::AddDetectedDevice(THART_Generic* aDriver)
{
    if (!aDriver)
        return 1;
    const TDevice identity = aDriver->GetDeviceIDData();
    if (FindDeviceObjectByDevID(identity))
        return 2;
    const Integer index = GetDeviceCount();
    THARTNetworkDeviceObject* device = CreateDeviceByIdent(identity, index);
    if (!device)
        return 1;
    if (THART_Generic* driver = device->DeviceHARTEngine()) {
        driver->SetDeviceIDData(identity);
        driver->CopyUniqueIDDataFromOther(aDriver);
        driver->SetIndex(Byte(index));
        driver->SetDevIDIsPossibleZeroModeOn(FDevIDPossibleZeroModeOn);
        driver->SetReceivedTransmittedCmdNum(aDriver->CmdReceived(), aDriver->CmdTransmitted());
    }
    FDevices.push_back(device);
    device->FreeNotification(this);
    return 0;
}

void TBaseHARTNetwork::SetDeviceIDPossibleZeroModeEnabled(bool Value)
{
    if (Value == FDevIDPossibleZeroModeOn)
        return;
    FDevIDPossibleZeroModeOn = Value;
    for (THARTNetworkDeviceObject* device : FDevices)
        if (THART_Generic* driver = device->DeviceHARTEngine())
            driver->SetDevIDIsPossibleZeroModeOn(Value);
}

void TBaseHARTNetwork::SetDevIDPossibleZeroModeATDevIndex(Integer devIndex, bool devid_possible_zero_en)
{
    if (devIndex < 0 || devIndex >= GetDeviceCount())
        return;
    if (THART_Generic* driver = GetDevice(Byte(devIndex)))
        driver->SetDevIDIsPossibleZeroModeOn(devid_possible_zero_en);
}

bool TBaseHARTNetwork::GetDevIDPossibleZeroModeATDevIndex(Integer devIndex) const
{
    if (devIndex < 0 || devIndex >= GetDeviceCount())
        return false;
    THART_Generic* driver = GetDevice(Byte(devIndex));
    return driver && driver->DevIDIsPossibleZeroModeOn();
}

bool TBaseHARTNetwork::DevicePollingAddressIsUsed(Byte KeresendoSAddress, Byte AktAdr) const
{
    for (Integer i = 0; i < GetDeviceCount(); ++i) {
        if (i == AktAdr)
            continue;
        THART_Generic* driver = GetDevice(Byte(i));
        if (driver && driver->DeviceIdentData()->ShortAddress() == KeresendoSAddress)
            return true;
    }
    return false;
}

bool TBaseHARTNetwork::DeviceCalibrateIsEnabled(Byte dev_index) const
{
    THARTNetworkDeviceObject* device = GetDevice_(dev_index);
    return device && device->DeviceCalibrateIsExist();
}

bool TBaseHARTNetwork::HasUsableDevID(THART_Generic* Driver)
{
    return Driver && Driver->LAddressIsValid();
}

// ---------------------------------------------------------------------------------------------------------
// Observer records, status, logging

void TBaseHARTNetwork::RegisterLink(THARTNetworkEventLinks* aEventLink)
{
    FEventLinks.Register(aEventLink);
}

void TBaseHARTNetwork::UnRegisterLink(THARTNetworkEventLinks* aEventLink)
{
    FEventLinks.UnRegister(aEventLink);
}

void TBaseHARTNetwork::SetSystemStatus(TSystemStatus Value)
{
    if (Value == FSystemStatus)
        return;
    FSystemStatus = Value;
    FEventLinks.ForEach<THARTNetworkEventLinks>([&](THARTNetworkEventLinks* link) {
        const TSystemStateChangedEvent handler = link->OnSystemStateChanged;
        if (handler)
            GuardedLinkCall([&] { handler(this, Integer(Value)); });
    });
    if (OnSystemStatusChanged)
        OnSystemStatusChanged(this, Integer(Value));
    // A silent recording waits for the network to fall idle.
    if (Value == sys_stat_IDLE && FRecordingProgress && FRecordingEnabledSuspendMode
        && !FAutoStartIDLECheckTimerTempDisabled)
        StartRecordingIDLEChecker();
}

void TBaseHARTNetwork::SetIdleUnlessRestarted(std::uint64_t Serial)
{
    // A handler of the end event may have started the next operation; its status stays.
    if (SameOperation(Serial))
        SetSystemStatus(sys_stat_IDLE);
}

void TBaseHARTNetwork::AddLog(const QString& Category, const QString& Text, TLogClassType LogClass)
{
    if (!FComEngine)
        return;
    if (TComLogSink* sink = FComEngine->LogForm())
        sink->Add_Log(Category, Text, LogClass);
}

void TBaseHARTNetwork::LogProcessResult(TComError Result, THART_Generic* Driver)
{
    if (!Driver)
        return;
    const TDeviceIdentData* ident = Driver->DeviceIdentData();
    const QString frameError = Driver->GetLastFrameErrorStr();
    const THART_ResponsesCode_ErrorStatus& codes = Driver->LastResponseCodes();
    // The command of this exchange: after a frame error the received number may still be an older answer's.
    const int command = int(Driver->CmdTransmitted());
    const QString head = Format(QStringLiteral("Processing ... Device: %0.2x.%0.2x.%0.6x, HART: %s, "),
                                {int(ident->FactoryID()), int(ident->TypeID()), ident->DevID(), frameError});
    const QString codesText = Format(QStringLiteral("; Response Err.Codes: %d, %d, %d"),
                                     {int(codes.Com_Error), int(codes.ResponsesCMD), int(codes.Status)});
    const QString device = Format(QStringLiteral("Device: %s -> Cmd: "), {Driver->HARTErrorStr()});
    if (!Driver->AnswerWarning().isEmpty())
        AddLog(QStringLiteral("WARNING"), Driver->AnswerWarning(), LogClass_Warning);
    switch (Result) {
    case cerr_OK:
        AddLog(QStringLiteral("SYS"), head + device + QString::number(command),
               Driver->GetLastFrameError() == hferr_NONE ? LogClass_AutoByClassName : LogClass_Warning);
        return;
    case cerr_SLAVEERROR:
        AddLog(QStringLiteral("FERR"),
               head + QStringLiteral("SLAVE ENGINE ERROR,  ") + device + QString::number(command) + codesText);
        return;
    default:
        if (Driver->GetLastFrameError() == hferr_CRC)
            AddLog(QStringLiteral("FERR"), head + device + QStringLiteral("?? %1 ??").arg(command));
        else
            AddLog(QStringLiteral("FERR"), head + device + QString::number(command) + codesText,
                   Driver->GetLastFrameError() == hferr_NONE && codes.ResponsesCMD == 32 ? LogClass_Warning
                                                                                         : LogClass_AutoByClassName);
        return;
    }
}

bool TBaseHARTNetwork::PassedOverAnswerNotForRequest(THART_Generic* Driver, bool CountLost)
{
    if (!Driver || !Driver->AnswerNotForRequest())
        return false;
    const TDeviceIdentData* ident = Driver->DeviceIdentData();
    const QString what = Format(QStringLiteral("Answer passed over: not the answer to the request out (Device: "
                                               "%0.2x.%0.2x.%0.6x, HART: %s, Cmd: %d)"),
                                {int(ident->FactoryID()), int(ident->TypeID()), ident->DevID(),
                                 Driver->GetLastFrameErrorStr(), int(Driver->CmdTransmitted())});
    if (FComEngine && FComEngine->PassOverAnswer()) {
        AddLog(QStringLiteral("WARNING"), what + QStringLiteral(", waiting for its own answer..."), LogClass_Warning);
        if (CountLost)
            Driver->IncLostRxCount();
        return true;
    }
    AddLog(QStringLiteral("WARNING"), what + QStringLiteral(", no answer."), LogClass_Warning);
    TransportError(TComEngine::NoAnswerText(), TComErrorKind::NoAnswer);
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// The transport

void TBaseHARTNetwork::BindTransport(TTransportUse Use, Integer RetryCount)
{
    FTransportUse = Use;
    if (!FComEngine)
        return;
    // The handlers stay bound while they are this engine's: an operation that ends inside one of them must
    // not replace the handler that is running.
    const TTransportDispatch* bound = FComEngine->OnReceived.target<TTransportDispatch>();
    if (!bound || bound->Network != this)
        FComEngine->OnReceived = TTransportDispatch{this};
    const TTransportDispatch* boundError = FComEngine->OnError.target<TTransportDispatch>();
    if (!boundError || boundError->Network != this)
        FComEngine->OnError = TTransportDispatch{this};
    const TTransportSendErrorDispatch* boundSend = FComEngine->OnErrorByDataSend.target<TTransportSendErrorDispatch>();
    if (!boundSend || boundSend->Network != this)
        FComEngine->OnErrorByDataSend = TTransportSendErrorDispatch{this};
    if (RetryCount >= 0)
        FComEngine->SetMaxRetryCount(Byte(RetryCount));
}

void TBaseHARTNetwork::BindIdleHandlers()
{
    BindTransport(ntu_Idle, 1);
}

void TBaseHARTNetwork::TransportReceived(const Byte* Buffer, int Count)
{
    // The gateway may hand the answer on without its preambles, which the device objects need to find the
    // frame's start: it gets the two that mark one, as if it had come from the modem. On a serial line an
    // answer without them stays what it is, noise.
    TComEngineBuffer withPreambles;
    if (FComEngine && FComEngine->ComMode() == tComM_KestoBRANModBUSOverHART && Count > 0) {
        int leading = 0;
        while (leading < 2 && leading < Count && Buffer[leading] == 0xFF)
            ++leading;
        const int missing = 2 - leading;
        if (missing > 0 && Count + missing <= ComEngineBufferSize) {
            std::fill_n(withPreambles.begin(), missing, Byte(0xFF));
            std::copy_n(Buffer, Count, withPreambles.begin() + missing);
            Buffer = withPreambles.data();
            Count += missing;
        }
    }
    switch (FTransportUse) {
    case ntu_Idle: SingleBatchReceived(Buffer, Count); break;
    case ntu_Detect: DetectReceived(Buffer, Count); break;
    case ntu_Tags: TagsReceived(Buffer, Count); break;
    case ntu_MultiBatch: MultiBatchReceived(Buffer, Count); break;
    case ntu_Polling: PollingReceived(Buffer, Count); break;
    case ntu_Recording: RecordingReceived(Buffer, Count); break;
    case ntu_Identity: IdentityReceived(Buffer, Count); break;
    }
}

void TBaseHARTNetwork::TransportError(const QString& ErrorStr, TComErrorKind Kind)
{
    switch (FTransportUse) {
    case ntu_Idle: SingleBatchComError(ErrorStr, Kind); break;
    case ntu_Detect: DetectComError(ErrorStr, Kind); break;
    case ntu_Tags: TagsComError(ErrorStr, Kind); break;
    case ntu_MultiBatch: MultiBatchComError(ErrorStr, Kind); break;
    case ntu_Polling: PollingComError(ErrorStr, Kind); break;
    case ntu_Recording: RecordingComError(ErrorStr, Kind); break;
    case ntu_Identity: IdentityComError(Kind); break;
    }
}

void TBaseHARTNetwork::TransportSendError(const QString& ErrorStr, TComErrorKind Kind)
{
    switch (FTransportUse) {
    case ntu_Idle: SingleBatchSendError(ErrorStr); break;
    case ntu_Detect: DetectSendError(ErrorStr); break;
    case ntu_Tags: TagsSendError(ErrorStr); break;
    case ntu_MultiBatch: MultiBatchSendError(ErrorStr); break;
    case ntu_Polling: PollingSendError(ErrorStr, Kind); break;
    case ntu_Recording: RecordingSendError(ErrorStr, Kind); break;
    case ntu_Identity: IdentityComError(Kind); break;
    }
}

bool TBaseHARTNetwork::SendRaw(const Byte* Buffer, int Count)
{
    if (!FComEngine) {
        // Without a transport the frame fails as it would on a port that is not there.
        TransportError(QStringLiteral("No Port for send!"), TComErrorKind::NoTransport);
        return false;
    }
    HARTRequestMaster(Buffer, Count, FAnswerToPrimary);
    return FComEngine->Send(Buffer, Word(Count));
}

bool TBaseHARTNetwork::SendToDevice(THART_Generic* Driver, const Byte* Buffer, int Count)
{
    // The device's counters count every frame it is sent: a programming window's reads and writes and a
    // recording as much as polling.
    Driver->IncTxCount();
    return SendRaw(Buffer, Count);
}

void TBaseHARTNetwork::ResendLastFrameTo(THART_Generic* Driver)
{
    if (!FComEngine)
        return;
    // A frame sent again is a frame sent: its answer, a refusal too, counts among those received.
    if (Driver)
        Driver->IncTxCount();
    FComEngine->ReSendLastFrame();
}

bool TBaseHARTNetwork::SendDeviceFrame(Byte index)
{
    THART_Generic* driver = GetDevice(index);
    if (!driver)
        return false;
    FSingleLastCMDNoAnswerError = false;
    TBufferType frame{};
    Byte count = 0;
    // Only a request built for this step goes out; the previous one is never sent again by mistake.
    if (!driver->GetOutgoingFrame(frame, count))
        return false;
    FLastCmdDeviceIndex = index;
    // A frame sent while nothing runs opens a one-command operation.
    if (FSystemStatus == sys_stat_IDLE && !FOneDeviceCmdInProgress && !FBatchInProgress && !FDetectInProgress)
        OpenOneCommand(index, sys_stat_OneCMD);
    const TDeviceIdentData* ident = driver->DeviceIdentData();
    AddLog(QStringLiteral("STX"),
           Format(QStringLiteral("Sending... Device: %0.2x.%0.2x.%0.6x - Cmd: %d "),
                  {int(ident->FactoryID()), int(ident->TypeID()), ident->DevID(), int(driver->CmdTransmitted())}));
    return SendToDevice(driver, frame.data(), count);
}

// ---------------------------------------------------------------------------------------------------------
// Walking a batch

void TBaseHARTNetwork::DropStaleRequest(THART_Generic* Driver)
{
    if (Driver && Driver->OutgoingFrameReady()) {
        TBufferType dropped{};
        Byte count = 0;
        Driver->GetOutgoingFrame(dropped, count);
    }
}

TBaseHARTNetwork::TWalkResult TBaseHARTNetwork::WalkToRequest(TBatchWalker::TStepResult Step, THART_Generic* Driver,
                                                              bool SendControlOther)
{
    for (;;) {
        if (!FWalker || !Driver)
            return wr_End;
        switch (Step) {
        case TBatchWalker::bwr_End: return wr_End;
        case TBatchWalker::bwr_Passed: return wr_Passed;
        case TBatchWalker::bwr_ControlOther:
            if (!SendControlOther)
                return wr_ControlOther;
            [[fallthrough]];
        case TBatchWalker::bwr_Send:
            DropStaleRequest(Driver);
            if (!FWalker->BuildRequest())
                return wr_QueryFailed;
            if (Driver->OutgoingFrameReady())
                return wr_Request;
            // The step had nothing to send this time: it is passed like a control result 1.
            Step = FWalker->Skip();
            continue;
        }
    }
}

void TBaseHARTNetwork::CountStep(Byte From, Byte To)
{
    if (From == BatchNoStep) {
        ++FAktCmdBatchIndexNum;
        return;
    }
    if (To == From) {
        // A step sent again with its next index: one more request than the batch counted, except in the
        // parameter transfers, which counted them in advance, and in a settings read that counted its
        // parameters in advance, until it runs past them.
        ++FAktCmdBatchIndexNum;
        if (FSystemStatus == sys_stat_GETParams || FSystemStatus == sys_stat_SendParams)
            return;
        if (!FSettingsReadCountedAhead || FAktCmdBatchIndexNum > FAktCmdBatchCommandNum)
            ++FAktCmdBatchCommandNum;
        return;
    }
    FAktCmdBatchIndexNum += To > From ? To - From : 1;
}

bool TBaseHARTNetwork::IsDamagedAnswer(THART_Generic* Driver)
{
    const THART_FRAMERROR error = Driver->GetLastFrameError();
    const THART_ResponsesCode_ErrorStatus& codes = Driver->LastResponseCodes();
    return error == hferr_CRC || error == hferr_LEN || codes.Com_Error != 0
           || (error == hferr_NONE && codes.ResponsesCMD == 32);
}

void TBaseHARTNetwork::CountAnswer(TComError Result, THART_Generic* Driver)
{
    if (Result == cerr_OK || Driver->GetLastFrameError() == hferr_NONE)
        Driver->IncRxCount();
}

Integer TBaseHARTNetwork::AskTheUser(const THARTNetworkQuestion& Question)
{
    if (!FAskUser)
        return Question.SafeAnswer;
    const THARTNetworkAskUser hook = FAskUser;
    return hook(this, Question);
}

void TBaseHARTNetwork::RaiseDeviceChanged(THART_Generic* Driver)
{
    if (OnDeviceChanged)
        OnDeviceChanged(this, Driver, FSystemStatus);
}

void TBaseHARTNetwork::RaiseDeviceFrameError(THART_Generic* Driver)
{
    if (OnDeviceFrameError)
        OnDeviceFrameError(this, Driver, FSystemStatus);
}

// ---------------------------------------------------------------------------------------------------------
// Cancelling

void TBaseHARTNetwork::ClearDetectAndBacthcmdIndex()
{
    detectindex = 0;
    batchcmdindex = 0;
}

void TBaseHARTNetwork::GetParamsCancel()
{
    FGetParamsCancelRequest = true;
}

void TBaseHARTNetwork::SendParamsCancel()
{
    FSendParamsCancelRequest = true;
}

void TBaseHARTNetwork::CancelInProgressProcess()
{
    if (FIdentityDone) {
        AbandonIdentityCheck(false);
        return;
    }
    switch (FSystemStatus) {
    case sys_stat_DETECTING: DetectCancel(); break;
    case sys_stat_GETDevINFO: CancelMultiBatchProgress(); break;
    case sys_stat_GETParams:
        // A parameter transfer is a single-device batch: it stops like any other one.
        GetParamsCancel();
        CancelSingleBatch();
        break;
    case sys_stat_SendParams:
        SendParamsCancel();
        CancelSingleBatch();
        break;
    case sys_stat_OneCMD: CancelSingleBatch(); break;
    case sys_stat_NetworkPolling:
    case sys_stat_NetworkPollingIsPaused: RequestPollingCancel(); break;
    case sys_stat_RecordingNormalMode:
    case sys_stat_RecordingSilentMode: StopRecording(-1, true); break;
    default: break;
    }
}

void TBaseHARTNetwork::TerminatedInProgressProcess()
{
    // An identity check the loss ends leaves every device it had not heard unconfirmed.
    if (FIdentityDone)
        AbandonIdentityCheck(true);
    // A recording waits for the port to come back, also one that polling has suspended.
    HoldRecordingForLostLink();
    if (FSystemStatus == sys_stat_NetworkPolling || FSystemStatus == sys_stat_NetworkPollingIsPaused) {
        EndPolling();
        return;
    }
    // A scan waits for the answer of its address as a batch does. It ends as a stop ends it: the devices
    // found so far stay in the list, and the network is idle again.
    if (FDetectInProgress) {
        if (FComEngine)
            FComEngine->LastFrameDiscard();
        EndDetection(de_Cancelled);
        return;
    }
    // The transport tells the loss once and ends no exchange for it: an operation waiting for an answer
    // would wait for ever, its progress window up. The exchange in progress is given up first, so that
    // nothing of it reaches the idle handlers later.
    if (FComEngine && (FOneDeviceCmdInProgress || FCancelRemotePending || FBatchInProgress))
        FComEngine->LastFrameDiscard();
    if (FCancelRemotePending) {
        FCancelRemotePending = false;
        FinishSingleBatchEnd();
    } else if (FOneDeviceCmdInProgress) {
        // The request out gets no answer now; nor would the one that takes the device out of its remote mode
        // (the port may not even know yet that it is gone): the end does not wait for one.
        FSingleLastCMDNoAnswerError = true;
        EndSingleBatch(true);
    } else if (FBatchInProgress) {
        if (FTransportUse == ntu_Tags)
            EndTagsBatch(true);
        else
            EndMultiBatch(true);
    }
    EndAutoRepeatMode();
}

void TBaseHARTNetwork::StartCancelTimeOut(Cardinal Interval)
{
    if (FTimeOutTimer_Progress)
        return;
    FTimeOutTimer_Progress = true;
    FTimeOutTimer_CancelTime->Start(Interval);
}

void TBaseHARTNetwork::StopCancelTimeOut()
{
    FTimeOutTimer_Progress = false;
    if (FTimeOutTimer_CancelTime)
        FTimeOutTimer_CancelTime->Stop();
}

void TBaseHARTNetwork::CancelTimeOutExpired()
{
    if (!FTimeOutTimer_Progress) {
        FTimeOutTimer_CancelTime->Stop();
        return;
    }
    StopCancelTimeOut();
    AddLog(QStringLiteral("SYS"), QCoreApplication::translate("TBaseHARTNetwork", "ERROR: HALT PROGRESS @ TIME OUT!"));
    if (FSystemStatus == sys_stat_IDLE_BUT_AutoRepeatTimerActive) {
        EndAutoRepeatMode();
        return;
    }
    if (FRecordingProgress && FRecordingStopRequest) {
        if (FComEngine)
            FComEngine->LastFrameDiscard();
        EndRecording(false);
        return;
    }
    // The exchange in progress is given up, so that its late answer cannot reach the next operation.
    if (FComEngine)
        FComEngine->LastFrameDiscard();
    if (FSystemStatus == sys_stat_DETECTING && FDetectInProgress) {
        EndDetection(de_Cancelled);
        return;
    }
    if (FSystemStatus == sys_stat_NetworkPolling || FSystemStatus == sys_stat_NetworkPollingIsPaused) {
        EndPolling();
        return;
    }
    if (FBatchInProgress && FTransportUse == ntu_Tags) {
        EndTagsBatch(false);
        return;
    }
    if (FBatchInProgress && FTransportUse == ntu_MultiBatch) {
        EndMultiBatchCancelled();
        return;
    }
    if (FCancelRemotePending) {
        // The cancel-remote request of an ending batch got nothing in time: the end completes without it.
        FCancelRemotePending = false;
        FinishSingleBatchEnd();
        return;
    }
    EndSingleBatchCancelled();
}
