// The modem port's serial mode switch and Bluetooth port search.
//
// The modem leaves the port it was addressed on when it switches between USB-serial and Bluetooth-serial
// operation, so for a moment the port needs a second, temporary port: to send the switch command on the USB
// port while the port itself already listens on the Bluetooth port, or to listen on a candidate Bluetooth
// port for the modem's greeting while the find command goes out on the USB port. Each procedure is a command
// queue; the temporary port lives from the step that needs it to the procedure's closing step.
#include "transport/MUT847TComPort.h"

#include "platform/SysUtils.h"
#include "transport/SimpleCmdItems.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// A greeting that was complete before the find command's acknowledgement was processed is taken after this
// long (late bytes of it may still come).
constexpr Integer GreetingSettleMs = 600;
// From the copied greeting to its processing.
constexpr Integer GreetingProcessMs = 100;

const QString NotCompatibleMsg = QStringLiteral("Device type is not compatible OR Bluetooth module not present!");

} // namespace

// ---------------------------------------------------------------------------------------------------------
// The temporary port

TCustomComportMUT847* TCustomComportMUT847::TempMUQPort() const
{
    return FTempMUQPort;
}

void TCustomComportMUT847::SetTempPortState(TTempMUQPortState Value)
{
    if (Value == TMUQst_FreePortAndIdle) {
        ReleaseTempPort();
        FTempMUQPortState = TMUQst_Idle;
        return;
    }
    FTempMUQPortState = Value;
}

TMUT847ComPort* TCustomComportMUT847::EnsureTempPort()
{
    if (!FTempMUQPort)
        FTempMUQPort = Create<TMUT847ComPort>(nullptr);
    return FTempMUQPort;
}

void TCustomComportMUT847::ReleaseTempPort()
{
    TMUT847ComPort* temp = std::exchange(FTempMUQPort, nullptr);
    if (!temp)
        return;
    temp->OnCommandEngineError = nullptr;
    temp->OnCommandEngineStateChanged = nullptr;
    temp->OnCommandSuccessfull = nullptr;
    temp->OnLogMsg = nullptr;
    temp->OnRxChar = nullptr;
    // Failures of a port on its way out interest nobody, and a repeat of its command must not open it again.
    temp->OnException = [](TObject*, TComExceptionKind, const QString&, Int64, const QString&) {};
    temp->SetCommandSendSettings({});
    // Closed at once, so that its device is free for the next open (the switch puts this port back on the
    // USB port the temporary port used); freed once whatever of it is running has returned.
    temp->Close();
    FReleasedTempPorts.push_back(temp);
    if (FReleasedTempPorts.size() == 1 && QCoreApplication::instance())
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [this, token = LifeToken()] {
                if (Alive(token))
                    FreeReleasedTempPorts();
            },
            Qt::QueuedConnection);
}

void TCustomComportMUT847::FreeReleasedTempPorts()
{
    std::vector<TMUT847ComPort*> ports;
    ports.swap(FReleasedTempPorts);
    for (TMUT847ComPort* port : ports)
        Free(port);
}

// ---------------------------------------------------------------------------------------------------------
// Switch to USB-serial operation

void TCustomComportMUT847::SendSwitchToUsbSerialCommMode()
{
    if (IsDeviceBusy()) {
        DoCommandEngineError(csErr_DeviceBusy);
        return;
    }
    if (CommunicationMode() == muqCommMode_USBSerialPort)
        return;
    TSimpleCmdItems* list = NewCommandList();
    list->AddNewCmdItem(TMUT847CommandEngine::cmdTextSwitchToUsbSerial,
                        [this] { return FCommandEngine->SendCMDSwitchToUsbSerialCommMode(); });
    list->AddNewEndItem(TMUT847CommandEngine::cmdTextSwitchToUsbSerial,
                        [this] { return SwitchToUsbSerialCommModeEnd(); });
    const auto token = LifeToken();
    if (!StartCommandList() && Alive(token))
        DoCommandEngineError(csErr_SendDataNotSuccessfull);
}

Integer TCustomComportMUT847::SwitchToUsbSerialCommModeEnd()
{
    DoSerialCommModeChange(CommunicationMode() == muqCommMode_USBSerialPort, FUserComPortSettings->Port());
    return 0;
}

// ---------------------------------------------------------------------------------------------------------
// Switch to Bluetooth-serial operation

void TCustomComportMUT847::SendSwitchToBTSerialCommMode()
{
    if (!IsBluetoothModulPresent()) {
        const auto token = LifeToken();
        LogMsg(QStringLiteral("Err"), NotCompatibleMsg);
        if (Alive(token))
            DoCommandEngineError(csErr_NotCompatibleDevice);
        return;
    }
    if (CanHandOverFrame())
        FCommandEngine->SendCMDSwitchToBTSerialCommMode();
}

void TCustomComportMUT847::SendSwitchToBTSerialCommModeWithBTPortPTest(const QString& aBTPortName)
{
    if (CommunicationMode() != muqCommMode_USBSerialPort || aBTPortName.isEmpty() || IsBLEModulType())
        return;
    if (IsDeviceBusy()) {
        DoCommandEngineError(csErr_DeviceBusy);
        return;
    }
    FBTPortNameAtSwitchToBTSerialCommMode = aBTPortName;
    TSimpleCmdItems* list = NewCommandList();
    list->AddNewCmdItem(TMUT847CommandEngine::cmdReadStatus, [this] { return FCommandEngine->SendCMDGetStatus(); });
    list->AddNewCmdItem(TMUT847CommandEngine::cmdReadFWVersion,
                        [this] { return FCommandEngine->SendCMDReadFWVersion(); });
    // CheckBTModulPresentCtrl
    list->AddNewControlItem(0, [this]() -> Integer {
        if (IsBluetoothModulPresent())
            return 0;
        const auto token = LifeToken();
        LogMsg(QStringLiteral("Err"), NotCompatibleMsg);
        if (Alive(token))
            DoCommandEngineError(csErr_NotCompatibleDevice);
        return -1;
    });
    // IsBTModulOnCtrl: a module that is on already needs no switching on.
    list->AddNewControlItem(0, [this]() -> Integer { return IsBLModulOn() ? 1 : 0; });
    list->AddNewCmdItem(0, [this] { return FCommandEngine->SendCMDSetBTModulOn(); });
    list->AddNewCmdItem(0, [this] { return SwitchToBTSerialCommModeWithTempPort(); });
    list->AddNewEndItem(0, [this] { return SwitchToBTSerialCommModeEnd(); });
    const auto token = LifeToken();
    if (!StartCommandList() && Alive(token)) {
        FBTPortNameAtSwitchToBTSerialCommMode.clear();
        DoCommandEngineError(csErr_SendDataNotSuccessfull);
    }
}

void TCustomComportMUT847::PutPortBackOnUsbPort()
{
    const auto token = LifeToken();
    if (Connected())
        Close();
    if (!Alive(token))
        return;
    MovePortItself(FTempUsbSerPortName);
    if (Alive(token) && FTempMUQBOpenedPort)
        TryOpenPort();
}

bool TCustomComportMUT847::SwitchToBTSerialCommModeWithTempPort()
{
    const auto token = LifeToken();
    const unsigned generation = FCommandListGeneration;
    auto queueGoesOn = [&] { return Alive(token) && generation == FCommandListGeneration && FSimpleCmdListProcessing; };
    const QString btPort = FBTPortNameAtSwitchToBTSerialCommMode;

    FCommandModeActiveProgress = true;
    FTempUsbSerPortName = Port();
    FCommandEngineBTComPortSettings->SetPort(btPort);
    FTempMUQBOpenedPort = Connected();
    // The port moves onto the Bluetooth port (also when it was closed: it must not open the USB port that
    // the temporary port needs).
    if (Port() != btPort) {
        if (Connected())
            Close();
        if (!Alive(token))
            return false;
        MovePortItself(btPort);
        if (!Alive(token))
            return false;
    }
    TryOpenPort();
    if (!Alive(token))
        return false;
    if (!Connected() || !queueGoesOn()) {
        // (An open failure in command mode has already ended the queue through the port's exception.)
        PutPortBackOnUsbPort();
        if (queueGoesOn())
            FinishCommandList();
        return false;
    }

    SetCommandEngineState(cmest_IdleNextCmd);
    if (!queueGoesOn())
        return false;
    SetTempPortState(TMUQst_Idle);
    if (FTempMUQPort && FTempMUQPortForSearch)
        ReleaseTempPort();
    if (FTempMUQPort && FTempMUQPort->Connected() && FTempMUQPort->Port() != FTempUsbSerPortName)
        FTempMUQPort->Close();
    TMUT847ComPort* temp = EnsureTempPort();
    FTempMUQPortForSearch = false;
    temp->SetCommandSendSettings({CmdSendSet_SendImmediately, CmdSendSet_OpenPortAutoIfNotOpen});
    temp->CommandEngineComPortSettings()->Assign(FCommandEngineComPortSettings.get());
    temp->CommandEngineBTComPortSettings()->SetPort(btPort);
    temp->CommandEngineBTComPortSettings()->SetUseUserComportSettings(true);
    temp->SetDevSubTypeID(2);
    temp->SetSendCommandThroughBluetooth(false);
    // It answers to the same timing as this port.
    temp->SetCommandGapTime(FGapTime);
    temp->SetCommandTimeoutTime(FTimeOutTime);
    temp->SetCommandMaxRetryCount(FMaxRetryCount);
    temp->SetPort(FTempUsbSerPortName);
    temp->OnCommandEngineError = [this](TObject*, TCommandSendError e) { TempPortCommandEngineError(e); };
    temp->OnCommandEngineStateChanged = [this](TObject*, TCommandEngineState s) {
        TempPortCommandEngineStateChanged(s);
    };
    temp->OnCommandSuccessfull = [this](TObject*, Word cmd) { TempPortCommandSuccessfull(cmd); };
    temp->OnLogMsg = [this, token](TObject* sender, const QString& c, const QString& m, int t) {
        if (Alive(token) && OnLogMsg)
            OnLogMsg(sender, c, m, t);
    };
    temp->OnRxChar = nullptr;
    temp->OnException = [this](TObject*, TComExceptionKind k, const QString& cm, Int64 e, const QString& sm) {
        TempPortException(k, cm, e, sm);
    };

    SetCommandEngineState(cmest_WaitSwitchToBTSerialCommMode);
    if (!queueGoesOn())
        return false;
    StartCommandTimer();
    const bool sent = FTempMUQPort && FTempMUQPort->CommandEngine()->SendCMDSwitchToBTSerialCommMode();
    if (!Alive(token))
        return false;
    // The temporary port may have failed at once and ended the switch through its error.
    if (!queueGoesOn())
        return sent;
    if (sent)
        return true;

    StopCommandTimer();
    SetCommandEngineState(cmest_IdleNextCmd);
    if (!queueGoesOn())
        return false;
    DoCommandEngineError(csErr_SendDataNotSuccessfull);
    if (!queueGoesOn())
        return false;
    if (FTempMUQPort)
        FTempMUQPort->Close();
    PutPortBackOnUsbPort();
    if (queueGoesOn())
        FinishCommandList();
    return false;
}

Integer TCustomComportMUT847::SwitchToBTSerialCommModeEnd()
{
    const auto token = LifeToken();
    const bool switched = CommunicationMode() == muqCommMode_BTSerialPort;
    DoSerialCommModeChange(switched, FBTPortNameAtSwitchToBTSerialCommMode);
    if (!Alive(token))
        return 0;
    SetTempPortState(TMUQst_FreePortAndIdle);
    // Without a confirmed switch the port belongs on the USB port again; the return to idle puts it there
    // with the user set when a command set is applied, otherwise it is put back here.
    if (!switched && !FActiveSavedOldComPortSettings && !FTempUsbSerPortName.isEmpty() && Port() != FTempUsbSerPortName)
        PutPortBackOnUsbPort();
    return 0;
}

void TCustomComportMUT847::TempPortCommandSuccessfull(Word CmdNum)
{
    TMUT847ComPort* temp = FTempMUQPort;
    if (CmdNum != TMUT847CommandEngine::cmdSwitchToBTSerial || !temp)
        return;
    if (temp->CommunicationMode() == muqCommMode_BTSerialPort && temp->ErrorAndStatus().Error == 0) {
        FCommandEngine->SetCommunicationModeState(muqCommMode_BTSerialPort);
        DoCommandSuccessfull(CmdNum);
    }
}

void TCustomComportMUT847::TempPortCommandEngineStateChanged(TCommandEngineState State)
{
    if (State != cmest_Idle || FCommandEngineState == cmest_WaitSwitchToBTSerialCommMode)
        DoCommandEngineStateChanged(State);
    else
        SetCommandEngineState(cmest_Idle);
}

void TCustomComportMUT847::TempPortCommandEngineError(TCommandSendError Error)
{
    const auto token = LifeToken();
    const unsigned generation = FCommandListGeneration;
    // The temporary port lets go of the USB port before this port goes back onto it.
    if (FTempMUQPort)
        FTempMUQPort->Close();
    if (!Alive(token))
        return;
    PutPortBackOnUsbPort();
    if (!Alive(token))
        return;
    if (FCommandEngineState == cmest_WaitSwitchToBTSerialCommMode)
        StopCommandTimer();
    SetCommandEngineState(cmest_Idle);
    if (!Alive(token))
        return;
    DoCommandEngineError(Error);
    if (Alive(token) && generation == FCommandListGeneration)
        FinishCommandList();
}

void TCustomComportMUT847::TempPortException(TComExceptionKind, const QString& ComportMessage, Int64 SysError,
                                             const QString& SysMessage)
{
    LogMsg(
        QStringLiteral("Err"),
        Format(QStringLiteral("Error \"Temporary\" port. Exception Error: ComportMsg: %s, Error code: %d, Message: %s"),
               {ComportMessage, static_cast<long long>(SysError), SysMessage}));
}

// ---------------------------------------------------------------------------------------------------------
// Bluetooth port search

bool TCustomComportMUT847::SendFindBTModulCmdToModem(const QString& aBTPortName)
{
    if (CommunicationMode() == muqCommMode_BTSerialPort)
        return false;
    if (IsBLEModulType()) {
        DoCommandEngineError(csErr_NotCompatibleDevice);
        return false;
    }
    if (IsDeviceBusy() || FTempMUQPortState != TMUQst_Idle || FindBTModulProgressing()) {
        DoCommandEngineError(csErr_DeviceBusy);
        return false;
    }
    FTempUsbSerPortName = aBTPortName;
    FTempMUQRetryCount = 0;
    FTempMUQBeforeBTOnState = true;

    // IsBTModulToSwitchOffCtrl: switch the module off again when the search switched it on.
    auto switchOffAgain = [this]() -> Integer { return !FTempMUQBeforeBTOnState && IsBLModulOn() ? 0 : 1; };
    TSimpleCmdItems* list = NewCommandList();
    list->AddNewCmdItem(TMUT847CommandEngine::cmdReadStatus, [this] { return FCommandEngine->SendCMDGetStatus(); });
    list->AddNewCmdItem(TMUT847CommandEngine::cmdReadFWVersion,
                        [this] { return FCommandEngine->SendCMDReadFWVersion(); });
    // IsBTModulPresentCtrl
    list->AddNewControlItem(0, [this]() -> Integer { return IsBluetoothModulPresent() ? 0 : -1; });
    // SaveBTModulOnStateCtrl
    list->AddNewControlItem(0, [this]() -> Integer {
        FTempMUQBeforeBTOnState = IsBLModulOn();
        return FTempMUQBeforeBTOnState ? 1 : 0;
    });
    list->AddNewCmdItem(0, [this] { return FCommandEngine->SendCMDSetBTModulOn(); });
    list->AddNewCmdItem(TMUT847CommandEngine::cmdFindModem, [this] { return FindBTModulWithTempPort(); });
    list->AddNewControlItem(0, switchOffAgain);
    list->AddNewCmdItem(0, [this] { return FCommandEngine->SendCmdSetBTModulOff(); });
    // The module goes off again also when the queue ended early.
    list->AddNewEndItem(0, {}, switchOffAgain, [this] { return FCommandEngine->SendCmdSetBTModulOff(); });
    list->AddNewEndItem(0, [this] { return FindBTModulEnd(); });

    FTempMUQFindBTPortProgressing = true;
    const auto token = LifeToken();
    const bool started = StartCommandList();
    if (!started && Alive(token) && FTempMUQFindBTPortProgressing && !FSimpleCmdListProcessing) {
        // Nothing went out: there is no search to report.
        FTempMUQFindBTPortProgressing = false;
        SetTempPortState(TMUQst_FreePortAndIdle);
    }
    return started;
}

bool TCustomComportMUT847::FindBTModulWithTempPort()
{
    const auto token = LifeToken();
    const unsigned generation = FCommandListGeneration;
    FTempMUQBOpenedPort = false;
    FCommandEngine->ClearFindModemBTSuccessedState();
    const QString name = FTempUsbSerPortName.isEmpty() ? FCommandEngineBTComPortSettings->Port() : FTempUsbSerPortName;

    // A temporary port set up for a switch is no use here.
    if (FTempMUQPort && !FTempMUQPortForSearch)
        ReleaseTempPort();
    if (FTempMUQPort && FTempMUQPort->Connected() && FTempMUQPort->Port() != name)
        FTempMUQPort->Close();
    if (!FTempMUQPort) {
        TMUT847ComPort* temp = EnsureTempPort();
        FTempMUQPortForSearch = true;
        temp->SetCommandSendSettings({});
        // The line of the modem's Bluetooth serial port (1200 baud, 8 data bits, odd parity, 1 stop bit).
        temp->UserComPortSettings()->Assign(FCommandEngineBTComPortSettings.get());
        temp->SetSendCommandThroughBluetooth(false);
        temp->OnCommandEngineError = nullptr;
        temp->OnCommandEngineStateChanged = nullptr;
        temp->OnCommandSuccessfull = nullptr;
        temp->OnLogMsg = [this, token](TObject* sender, const QString& c, const QString& m, int t) {
            if (Alive(token) && OnLogMsg)
                OnLogMsg(sender, c, m, t);
        };
        temp->OnRxChar = [this](TObject*, Integer count) { TempPortRxChar(count); };
        temp->OnException = [this](TObject*, TComExceptionKind k, const QString& cm, Int64 e, const QString& sm) {
            TempPortException(k, cm, e, sm);
        };
    }
    FTempMUQPort->SetPort(name);
    FTempMUQPortRxCount = 0;
    FTempMUQPortMinNeedRxCount = 2;
    FTempMUQPortRxBuffer.fill(0);

    if (!FTempMUQPort->Connected()) {
        DoBeforeOpen();
        if (!Alive(token))
            return false;
        if (FTempMUQPort) {
            try {
                FTempMUQPort->Open();
            } catch (const EComPort&) {
                // Reported through its exception event already.
            }
        }
        if (!Alive(token))
            return false;
        DoOpenedSuccesfull(FTempMUQPort && FTempMUQPort->Connected());
        if (!Alive(token) || generation != FCommandListGeneration)
            return false;
    }

    if (FTempMUQPort && FTempMUQPort->Connected()) {
        // Only what arrives after the find command can be the greeting.
        FTempMUQPort->ClearBuffer(true, false);
        if (!Alive(token) || generation != FCommandListGeneration)
            return false;
        SetTempPortState(TMUQst_Wait);
        if (FCommandEngine->SendCMDFindBTModem())
            return true;
        if (!Alive(token))
            return false;
        SetTempPortState(TMUQst_Failed);
        SetTempPortState(TMUQst_Idle);
        DoCommandEngineError(csErr_SendDataNotSuccessfull);
        if (!Alive(token))
            return false;
        SetCommandEngineState(cmest_Idle);
        if (Alive(token) && generation == FCommandListGeneration)
            FinishCommandList();
        return false;
    }

    SetTempPortState(TMUQst_Failed);
    LogMsg(QStringLiteral("Err"), QStringLiteral("\"Temporary\" port open error. (") + name + QStringLiteral(")"));
    if (!Alive(token))
        return false;
    SetTempPortState(TMUQst_Idle);
    if (FSimpleCmdListProcessing && generation == FCommandListGeneration) {
        // The find step counts as unanswered; the queue goes on (to switch the module off again).
        SetCurrentItemErrorCode(-1);
        SetCommandEngineState(cmest_IdleNextCmd);
        if (!Alive(token) || generation != FCommandListGeneration)
            return false;
        return StepNextCommand();
    }
    SetCommandEngineState(cmest_Idle);
    return false;
}

void TCustomComportMUT847::TempPortRxChar(Integer Count)
{
    TMUT847ComPort* temp = FTempMUQPort;
    if (!temp)
        return;
    auto drop = [temp](Integer n) {
        Byte scratch[256];
        while (n > 0) {
            const Integer got = temp->Read(scratch, std::min<Integer>(n, sizeof scratch));
            if (got <= 0)
                break;
            n -= got;
        }
    };
    if (FTempMUQFindBTPortProgressing && FTempMUQPortState == TMUQst_Wait)
        FTempMUQPortState = TMUQst_Rx;
    if (!FTempMUQFindBTPortProgressing || FTempMUQPortState != TMUQst_Rx) {
        drop(Count);
        return;
    }
    // The greeting buffer has a fixed size; bytes beyond it are dropped.
    const Integer take = std::min<Integer>(Count, CommandBufferSize - FTempMUQPortRxCount);
    if (take > 0) {
        const Integer got = temp->Read(FTempMUQPortRxBuffer.data() + FTempMUQPortRxCount, take);
        if (got > 0)
            FTempMUQPortRxCount = static_cast<Word>(FTempMUQPortRxCount + got);
    }
    if (Count > take)
        drop(Count - take);
}

void TCustomComportMUT847::FindBTModulAcknowledged()
{
    const auto token = LifeToken();
    if (FTempMUQPortRxCount < FTempMUQPortMinNeedRxCount || FTempMUQPortState != TMUQst_Rx) {
        // Wait up to the answer time of the greeting.
        SetCommandEngineState(cmset_WaitBTFound);
        if (Alive(token) && FCommandEngineState == cmset_WaitBTFound)
            StartCommandTimer();
        return;
    }
    SetTempPortState(TMUQst_Ready);
    SetCommandEngineState(cmset_WaitBTFound);
    if (Alive(token) && FCommandEngineState == cmset_WaitBTFound)
        StartCommandTimerWithInterval(GreetingSettleMs);
}

void TCustomComportMUT847::FindBTModulTimerTick()
{
    const auto token = LifeToken();
    const unsigned generation = FCommandListGeneration;
    const unsigned serial = FTransactionSerial;
    auto unchanged = [&] {
        return Alive(token) && generation == FCommandListGeneration && serial == FTransactionSerial;
    };
    switch (FTempMUQPortState) {
    case TMUQst_Wait:
        SetTempPortState(TMUQst_TimeOut);
        if (FTempMUQRetryCount < FTempMUQMaxRetryCount && FTempMUQFindBTPortProgressing) {
            // The find command goes out again.
            ++FTempMUQRetryCount;
            SetCommandEngineState(cmest_IdleNextCmd);
            if (!unchanged())
                return;
            if (!FindBTModulWithTempPort() && Alive(token) && generation == FCommandListGeneration
                && FSimpleCmdListProcessing)
                FinishCommandList();
            return;
        }
        SetTempPortState(TMUQst_Failed);
        LogMsg(QStringLiteral("Err"), QStringLiteral("No answer @ BT!"));
        if (!Alive(token))
            return;
        if (FTempMUQPortRxCount > 0) {
            LogFrame(QStringLiteral("ACK"), QStringLiteral("Received@Timeout: "), FTempMUQPortRxBuffer.data(),
                     FTempMUQPortRxCount, false);
            if (!Alive(token))
                return;
        }
        SetTempPortState(TMUQst_Idle);
        SetCurrentItemErrorCode(-1);
        if (FSimpleCmdListProcessing) {
            ContinueCommandList();
        } else {
            SetCommandEngineState(cmest_Idle);
            if (!unchanged())
                return;
            DoCommandEngineError(csErr_NoAnswerTimeOut);
            if (unchanged())
                FinishCommandList();
        }
        if (unchanged() && !FSimpleCmdListProcessing) {
            SetCommandEngineState(cmest_Idle);
            if (unchanged())
                AutoClosePortAfterSend();
        }
        break;
    case TMUQst_Rx:
    case TMUQst_Ready: {
        SetTempPortState(TMUQst_Ready);
        // The greeting is processed as the answer of this port.
        const Word count = std::min<Word>(FTempMUQPortRxCount, CommandBufferSize);
        FCmdRxBuffer.fill(0);
        std::copy(FTempMUQPortRxBuffer.begin(), FTempMUQPortRxBuffer.begin() + count, FCmdRxBuffer.begin());
        FCmdRxCount = count;
        SetCommandEngineState(cmest_Rx);
        if (Alive(token) && FCommandEngineState == cmest_Rx)
            StartCommandTimerWithInterval(GreetingProcessMs);
        break;
    }
    default:
        LogMsg(QStringLiteral("Err"), QStringLiteral("Invalid state @ CmdEngineState=\"cmset_WaitBTFound\"!"));
        if (!Alive(token))
            return;
        SetTempPortState(TMUQst_FreePortAndIdle);
        SetCommandEngineState(cmest_Idle);
        if (!unchanged())
            return;
        DoCommandEngineError(csErr_UnknownError);
        if (unchanged())
            FinishCommandList();
        break;
    }
}

Integer TCustomComportMUT847::FindBTModulEnd()
{
    EndFindBTSearch(ModeBTFindSuccessfull(), FTempUsbSerPortName);
    return 0;
}

void TCustomComportMUT847::EndFindBTSearch(bool Found, const QString& PortName)
{
    if (!FTempMUQFindBTPortProgressing)
        return;
    FTempMUQFindBTPortProgressing = false;
    SetTempPortState(TMUQst_FreePortAndIdle);
    FFindBTEndPending = true;
    FFindBTEndFound = Found;
    FFindBTEndPortName = PortName;
    ScheduleFindBTModemEndReport();
}

void TCustomComportMUT847::ScheduleFindBTModemEndReport()
{
    if (!FFindBTEndPending || FFindBTEndReportPosted || !QCoreApplication::instance())
        return;
    FFindBTEndReportPosted = true;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [this, token = LifeToken()] {
            if (!Alive(token))
                return;
            FFindBTEndReportPosted = false;
            ReportFindBTModemEnd();
        },
        Qt::QueuedConnection);
}

void TCustomComportMUT847::ReportFindBTModemEnd()
{
    // Reported at rest, so that the handler may start the next search at once; a port that is busy again
    // reports when it next comes to rest.
    if (!FFindBTEndPending || !IsAtRest())
        return;
    FFindBTEndPending = false;
    DoFindBTModemEnd(FFindBTEndFound, FFindBTEndPortName);
}
