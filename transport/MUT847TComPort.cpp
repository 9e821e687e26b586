/*
 * Runs request/answer exchanges with a modem over a serial port or a Bluetooth LE link. The
 * command engine builds a frame and hands it to CommandEngineFrameAssembled; timers and arriving
 * bytes, not blocking calls, then move FCommandEngineState through Tx, Wait, Rx and Ready back to
 * Idle. A queue of items can chain several commands, with closing steps at its end. For a command
 * the port takes on a command set's line settings, and going Idle puts the user's back. Event
 * handlers may destroy the port or start other work, so code that continues after one compares
 * LifeToken, FCommandListGeneration or FTransactionSerial first.
 */
#include "transport/MUT847TComPort.h"

#include "foundation/MyTimers.h"
#include "platform/Application.h"
#include "platform/FlagScope.h"
#include "platform/SysUtils.h"
#include "transport/BLEGattLink.h"
#include "transport/MyBluetoothBLSettings.h"
#include "transport/SimpleCmdItems.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// DTR stands this long before the first byte of a command frame and after the write returned.
constexpr Integer DTRDelayMs = 15;
// Wait after the switch to Bluetooth-serial mode was sent through the temporary port.
constexpr Integer SwitchToBTSerialWaitMs = 500;

// DoException asks this about the last command the modem acknowledged. After one of these four
// commands a failing port is the expected result of the command, so the failure ends the command
// without an error.
bool ModemLeavesPortAfter(Byte CmdNum)
{
    return CmdNum == TMUT847CommandEngine::cmdSwitchToBTSerial
           || CmdNum == TMUT847CommandEngine::cmdTextSwitchToUsbSerial || CmdNum == TMUT847CommandEngine::cmdTurnOff
           || CmdNum == TMUT847CommandEngine::cmdTextTurnOff;
}

// Shared start values of the two command sets; baud rate and parity are all that differ between
// them. BeginUpdate and EndUpdate bracket the writes so that they count as one change of the set.
void SetCommandSetDefaults(TCommandEComportSettings* Set, TBaudRate Baud, TParityBits Parity)
{
    Set->BeginUpdate();
    Set->SetBaudRate(Baud);
    Set->SetDataBits(dbEight);
    Set->SetStopBits(sbOne);
    Set->Parity()->SetBits(Parity);
    Set->SetEvents(evRxChar);
    TComFlowControl* flow = Set->FlowControl();
    flow->SetOutCTSFlow(false);
    flow->SetOutDSRFlow(false);
    flow->SetXonXoffIn(false);
    flow->SetXonXoffOut(false);
    // DTR is left to the port's own code here: WriteCommandFrame raises it for a frame and
    // DTRTimerTick lowers it again, 15 ms after the write.
    flow->SetControlDTR(dtrDisable);
    flow->SetControlRTS(rtsToggle);
    // While this is false, ApplyCommandEngineComPortSettings moves the port onto this set for a
    // command. Setting it to true keeps the port on the user's line settings instead.
    Set->SetUseUserComportSettings(false);
    Set->EndUpdate();
}

} // namespace

// ---------------------------------------------------------------------------------------------------------

void TMUT847EventLink::AssignTo(TPersistent* Dest)
{
    // The handlers are copied when Dest is a link of the same kind. The base class is called in
    // both cases, so for any other target it alone decides what happens.
    if (auto* dest = dynamic_cast<TMUT847EventLink*>(Dest)) {
        dest->OnCommandEngineError = OnCommandEngineError;
        dest->OnCommandEngineStateChanged = OnCommandEngineStateChanged;
        dest->OnCommandSuccessfull = OnCommandSuccessfull;
        dest->OnModemTurnedOffSuccessfull = OnModemTurnedOffSuccessfull;
        dest->OnFindBTModemEnd = OnFindBTModemEnd;
        dest->OnSerialCommModeChange = OnSerialCommModeChange;
        dest->OnLogMsg = OnLogMsg;
        dest->OnCommandListStartProcess = OnCommandListStartProcess;
        dest->OnCommandListProcessing = OnCommandListProcessing;
        dest->OnCommandListProcessEnd = OnCommandListProcessEnd;
        dest->OnConn = OnConn;
        dest->OnPowerStateChanged = OnPowerStateChanged;
    }
    TBaseEventLink::AssignTo(Dest);
}

// ---------------------------------------------------------------------------------------------------------
// Life

TCustomComportMUT847::TCustomComportMUT847(TComponent* AOwner) : TCustomComPort(AOwner)
{
    // Owned and named, so that a report of the waits that run can tell the wait for the modem's answer from the
    // port's other timers, and name the port whose wait it is.
    FCommandTimeOutTimer = Create<TMyTimer>(this);
    FCommandTimeOutTimer->SetName(QStringLiteral("FCommandTimeOutTimer"));
    FCommandTimeOutTimer->SetEnabled(false);
    // A start value without effect on the waits: StartCommandTimerWithInterval sets the interval
    // anew each time before it enables the timer.
    FCommandTimeOutTimer->SetInterval(220);
    FCommandTimeOutTimer->OnTimer = [this](TObject*) { CommandTimeOutTimerTick(); };

    // This timer and the blinking timer have no owner, so BeforeDestruction has to free them
    // itself.
    FDTRTimer = Create<TMyTimer>(nullptr);
    FDTRTimer->SetName(QStringLiteral("FDTRTimer"));
    FDTRTimer->SetEnabled(false);
    FDTRTimer->SetInterval(DTRDelayMs);
    FDTRTimer->OnTimer = [this](TObject*) { DTRTimerTick(); };

    FFlashingTimer = Create<TMyTimer>(nullptr);
    FFlashingTimer->SetThreaded(false);
    FFlashingTimer->SetEnabled(false);
    FFlashingTimer->SetInterval(500);
    FFlashingTimer->OnTimer = [this](TObject*) { FlashingTimerTick(); };

    FCommandEngine = Create<TMUT847CommandEngine>(this);
    // The engine does not write to the port. It delivers each finished frame through this
    // callback, and CommandEngineFrameAssembled decides whether the frame may start a transaction.
    FCommandEngine->OnOutgoingFrameAssembledComplete = [this](TObject*, const TCommandEngineFrameBufferType& frame,
                                                              int count) { CommandEngineFrameAssembled(frame, count); };
    FCommandEngine->OnChanged = [this](TObject*) { EngineChanged(); };
    FCommandEngine->OnLogMsg = [this](TObject*, const QString& c, const QString& m, int t) { LogMsg(c, m, t); };

    FCommandEngineComPortSettings.reset(Create<TCommandEComportSettings>(this));
    // Commands that do not go through Bluetooth use 38400 baud without parity; those that do use
    // 1200 baud with odd parity, unless the set asks to keep the user's settings.
    SetCommandSetDefaults(FCommandEngineComPortSettings.get(), br38400, prNone);
    FCommandEngineBTComPortSettings.reset(Create<TCommandEComportSettings>(this));
    SetCommandSetDefaults(FCommandEngineBTComPortSettings.get(), br1200, prOdd);

    FUserComPortSettings.reset(Create<TSLComportSettings>(this));
    // Connects the user set to the port: a change in the set is applied to the port at once when
    // no command is running. ApplyLineSettings covers the opposite direction.
    FUserComPortSettings->OnChanged = [this](TObject*) { UserComPortSettingsChanged(); };

    FAdditionalConfigSettings.reset(Create<TMUT847CmdEConfigSettings>());
    FAdditionalConfigSettings->OnChanged = [this](TObject*) { AdditionalConfigSettingsChanged(); };

    FSimpleCmdItemsList.reset(Create<TSimpleCmdItems>(this));

    FBluetoothBLSettings = Create<TMUT847BluetoothBLSettings>(this);
    FBluetoothBLSettings->SetMaxDiscoveryTimeInMiliSec(2500);
    FBluetoothBLSettings->SetSelectedServiceUUID(QUuid(QStringLiteral("{78561101-B19C-45A0-9762-34807607F5A2}")));
    FBluetoothBLSettings->SetReadCharacteristicUUID(QUuid(QStringLiteral("{78562001-B19C-45A0-9762-34807607F5A2}")));
    FBluetoothBLSettings->SetWriteCharacteristicUUID(QUuid(QStringLiteral("{78562002-B19C-45A0-9762-34807607F5A2}")));
    FBluetoothBLSettings->SetDeviceIdentifier(QString());
    // Clears the mark that the assignments above may have left, so that the defaults do not count
    // as a modification.
    FBluetoothBLSettings->SetModified(false);

    ResetCommandEngineState();
}

// A non-null FCommandTimeOutTimer means that the teardown has not run yet, because
// BeforeDestruction frees and nulls it. Both ways of destroying the port therefore release
// everything exactly once.
TCustomComportMUT847::~TCustomComportMUT847()
{
    // A plain delete skips BeforeDestruction: let go of what it would have freed.
    if (FCommandTimeOutTimer)
        TCustomComportMUT847::BeforeDestruction();
}

// Takes the port apart in a fixed order: handlers first, then timers and pending work, then the
// Bluetooth link, then the base class that closes the port, and last the engine and the timers.
// The close still runs DoBeforeClose and DoAfterClose, which use the engine, so the engine must
// outlive it. A second call returns at the first test.
void TCustomComportMUT847::BeforeDestruction()
{
    if (!FCommandTimeOutTimer)
        return;
    OnCommandEngineError = nullptr;
    OnCommandEngineStateChanged = nullptr;
    OnCommandSuccessfull = nullptr;
    OnLogMsg = nullptr;
    OnCommandListStartProcess = nullptr;
    OnCommandListProcessing = nullptr;
    OnCommandListProcessEnd = nullptr;
    OnModemTurnedOffSuccessfull = nullptr;
    OnFindBTModemEnd = nullptr;
    OnSerialCommModeChange = nullptr;
    OnException = nullptr;
    FFlashingTimer->SetEnabled(false);
    FFlashingEnabled = false;
    FCommandTimeOutTimer->SetEnabled(false);
    FDTRTimer->SetEnabled(false);
    FDTRStep = cmdtr_None;
    // Both settings objects outlive this point. Without their callbacks, a change made to them
    // during the close can no longer reach the port or send a command.
    FUserComPortSettings->OnChanged = nullptr;
    FAdditionalConfigSettings->OnChanged = nullptr;
    FFindBTEndPending = false;
    FTempMUQFindBTPortProgressing = false;
    ReleaseTempPort();
    FreeReleasedTempPorts();
    FSendDataBytesAfterConnectOn = false;
    // The link's hooks hold a plain pointer to this port, so the link has to go while the port is
    // still whole. The false means that the close does not wait for the disconnect.
    if (FBLELink) {
        FBLELink->Close(false);
        FBLELink.reset();
    }

    // The port closes while everything its close notifications touch still stands.
    TCustomComPort::BeforeDestruction();

    // These callbacks capture this port. They are cut before the engine is freed so that nothing
    // its destruction triggers can call back into a half-dismantled port.
    FCommandEngine->OnOutgoingFrameAssembledComplete = nullptr;
    FCommandEngine->OnChanged = nullptr;
    FCommandEngine->OnLogMsg = nullptr;
    FreeAndNil(FCommandEngine);
    FreeAndNil(FCommandTimeOutTimer);
    FreeAndNil(FDTRTimer);
    FreeAndNil(FFlashingTimer);
    FreeAndNil(FBluetoothBLSettings);
    // The queue's steps call into the port; they go before anything else of it.
    FSimpleCmdItemsList.reset();
    FLife.reset();
}

// Brings the transaction and queue fields to their start values. The state is assigned directly
// instead of through SetCommandEngineState, so no event is raised and no line settings are
// restored.
void TCustomComportMUT847::ResetCommandEngineState()
{
    StopCommandTimer();
    FInTransaction = false;
    // Counts the repeats after the first send. With 3, an unanswered frame is written four times;
    // on the serial line with the 220 ms wait and two DTR holds of 15 ms that takes about 4 x 250
    // = 1000 ms before the command fails.
    FMaxRetryCount = 3;
    FRetryCount = 0;
    FGapTime = 220;
    FTimeOutTime = 220;
    FCommandEngineState = cmest_Idle;
    FSimpleCmdListProcessing = false;
    // -1 means that no step is current.
    FSimpleCmdCmdIndex = -1;
    FTempMUQMaxRetryCount = 2;
    FBTPortNameAtSwitchToBTSerialCommMode.clear();
    FCmdRxBuffer.fill(0);
    FCmdTxbuffer.fill(0);
    FCmdRxCount = 0;
    FCmdTxCount = 0;
    FLastCmdSendByteCount = 0;
    FLastCommandSendErrorState = csErr_NoErrorCmdSuccessfull;
}

// ---------------------------------------------------------------------------------------------------------
// Notifications

template <class F>
void TCustomComportMUT847::ForEachLink(F&& Visit)
{
    // A handler that raises ends the walk; the port's own event still follows.
    try {
        FEventLinkList.ForEach<TMUT847EventLink>(Visit);
    } catch (...) {
        LogSwallowedException("Modem port: an event link handler");
    }
}

// Goes to the event links and to the port's own handler, like the other notifications built on
// RaiseEvent. Logging therefore runs foreign code too, and callers check that the port still lives
// before they go on.
void TCustomComportMUT847::LogMsg(const QString& ClassName, const QString& Msg, int ClassType)
{
    RaiseEvent(&TMUT847EventLink::OnLogMsg, &TCustomComportMUT847::OnLogMsg, ClassName, Msg, ClassType);
}

// Writes a frame to the log as hex pairs separated by spaces, directly after Msg. Positions that
// the engine marks as secret appear as asterisks: the bytes 02 0A 1F with index 1 covered give "02
// ** 1F". The number of bytes stays visible. Without an engine nothing is masked.
void TCustomComportMUT847::LogFrame(const QString& ClassName, const QString& Msg, const Byte* Buffer, int Count,
                                    bool Outgoing)
{
    const TCommandEngineFrameSecret secret =
        FCommandEngine ? FCommandEngine->FrameSecret(Buffer, Count, Outgoing) : TCommandEngineFrameSecret{};
    QString text = Msg;
    for (int i = 0; i < Count; ++i) {
        if (i > 0)
            text += QLatin1Char(' ');
        text += secret.Covers(i) ? QStringLiteral("**") : IntToHex(int(Buffer[i]), 2).toUpper();
    }
    LogMsg(ClassName, text);
}

// Records the error and tells the listeners, nothing more: neither the state nor the queue changes
// here, so each caller has to end the command itself. The field is set before the event so that a
// handler can already read it.
void TCustomComportMUT847::DoCommandEngineError(TCommandSendError Error)
{
    FLastCommandSendErrorState = Error;
    RaiseEvent(&TMUT847EventLink::OnCommandEngineError, &TCustomComportMUT847::OnCommandEngineError, Error);
}

// A success clears the remembered error, so DescribeCommandState no longer mentions a failure that
// a later command has made good.
void TCustomComportMUT847::DoCommandSuccessfull(Word CmdNum)
{
    FLastCommandSendErrorState = csErr_NoErrorCmdSuccessfull;
    RaiseEvent(&TMUT847EventLink::OnCommandSuccessfull, &TCustomComportMUT847::OnCommandSuccessfull, CmdNum);
}

void TCustomComportMUT847::DoFindBTModemEnd(bool Found, const QString& PortName)
{
    RaiseEvent(&TMUT847EventLink::OnFindBTModemEnd, &TCustomComportMUT847::OnFindBTModemEnd, Found, PortName);
}

void TCustomComportMUT847::DoSerialCommModeChange(bool Switched, const QString& PortName)
{
    RaiseEvent(&TMUT847EventLink::OnSerialCommModeChange, &TCustomComportMUT847::OnSerialCommModeChange, Switched,
               PortName);
}

// Central switch for the transaction state. Setting the current value again does nothing and
// raises no event. Reaching Idle first gives the line settings back and leaves command mode, then
// tells the listeners, so a handler may start the next command at once. Since the handler may also
// destroy the port, callers check Alive before they touch a member afterwards.
void TCustomComportMUT847::SetCommandEngineState(TCommandEngineState Value)
{
    if (Value == FCommandEngineState)
        return;
    FCommandEngineState = Value;
    if (Value == cmest_Idle) {
        // Has to come before FCommandModeActiveProgress is cleared. SetPort recognises the port's
        // own move back to the user's port by that flag together with FMovingItself; with the flag
        // already off it would take the move for a name given from outside and write it into the
        // command set.
        RestoreUserComPortSettings();
        FCommandModeActiveProgress = false;
    }
    const auto token = LifeToken();
    DoCommandEngineStateChanged(Value);
    if (Alive(token) && Value == cmest_Idle)
        PortCameToRest();
}

void TCustomComportMUT847::DoCommandEngineStateChanged(TCommandEngineState State)
{
    RaiseEvent(&TMUT847EventLink::OnCommandEngineStateChanged, &TCustomComportMUT847::OnCommandEngineStateChanged,
               State);
}

// Idle alone is not enough: a queue may still be running, or a frame may still be held by DTR. All
// three have to be clear before work that waits for a free port may go ahead.
bool TCustomComportMUT847::IsAtRest() const
{
    return FCommandEngineState == cmest_Idle && !FSimpleCmdListProcessing && !FInTransaction;
}

// Called when the state reaches Idle, and also by FinishCommandList, because the state may already
// be Idle when the queue ends and SetCommandEngineState then stays silent. The test for rest makes
// the extra calls harmless, also when a handler has started new work meanwhile.
void TCustomComportMUT847::PortCameToRest()
{
    if (!IsAtRest())
        return;
    // A search whose queue stopped early (its closing step's command completed on its own) ends here.
    if (FTempMUQFindBTPortProgressing)
        EndFindBTSearch(ModeBTFindSuccessfull(), FTempUsbSerPortName);
    ScheduleFindBTModemEndReport();
}

// Reports a success when the engine changes and its error word is zero. A non-zero error word is
// reported by ProcessAnswer, so an answer with an error does not produce both events.
void TCustomComportMUT847::EngineChanged()
{
    if (FCommandEngine->ErrorAndStatus().Error == 0)
        DoCommandSuccessfull(FCommandEngine->LastReceivedCmdNum());
}

// Tells the event links about a real change of the power state; the port has no handler of its own
// for it here.
void TCustomComportMUT847::SetPowerState(TMUT847PowerState aPowerState)
{
    if (aPowerState == FPowerState)
        return;
    FPowerState = aPowerState;
    ForEachLink([&](TMUT847EventLink* link) {
        // The handler is copied before the call, so it stays callable even if it clears or
        // replaces its own slot in the link while it runs.
        const TMUT847PowerStateChangedEvent handler = link->OnPowerStateChanged;
        if (handler)
            handler(this, aPowerState);
    });
}

// ---------------------------------------------------------------------------------------------------------
// Serial settings across command mode

void TCustomComportMUT847::ApplyCommandEngineComPortSettings()
{
    // The flag says that a command set is in place of the user set. Repeats and the second call
    // within WriteCommandFrame stop here, so the set is applied once per command.
    if (FActiveSavedOldComPortSettings)
        return;
    // Each command set may ask to keep the user set in its own channel mode.
    const bool throughBluetooth = FCommandEngine->SendCommandThroughBluetooth();
    TCommandEComportSettings* set =
        throughBluetooth ? FCommandEngineBTComPortSettings.get() : FCommandEngineComPortSettings.get();
    if (set->UseUserComportSettings())
        return;
    // Raised before the set is applied. Applying it runs SetPort and ApplyLineSettings, and they
    // read this flag to keep the command's values out of the user set.
    FActiveSavedOldComPortSettings = true;
    ApplySetItself(set);
}

void TCustomComportMUT847::RestoreUserComPortSettings()
{
    // Nothing to undo when no command set was applied, for instance because the set keeps the
    // user's settings.
    if (!FActiveSavedOldComPortSettings)
        return;
    FActiveSavedOldComPortSettings = false;
    TSLComportSettings* user = FUserComPortSettings.get();
    const bool autoApply = user->PortAutoApplyOn();
    if (FCommandEngine->SendCommandThroughBluetooth())
        user->SetPortAutoApplyOn(false);
    // While the user set is written to the port, ApplyLineSettings must not load the partly
    // changed port back into that same set. The former value is kept and put back, so a guard
    // raised by an outer call survives.
    const bool wasChanging = std::exchange(FUserComPortSettingsChanging, true);
    ApplySetItself(user);
    FUserComPortSettingsChanging = wasChanging;
    user->SetPortAutoApplyOn(autoApply);
}

// Changes the port name on the port's own behalf. During a command SetPort tells such a move from
// a name given by the application through FMovingItself, and leaves the stored settings alone.
void TCustomComportMUT847::MovePortItself(const QString& Name)
{
    const TFlagScope own(FMovingItself, FLife);
    SetPort(Name);
}

// Same marking for a whole settings set: when the set carries a port name, the resulting SetPort
// call counts as the port's own move.
void TCustomComportMUT847::ApplySetItself(TSLComportSettingsCustom* Set)
{
    const TFlagScope own(FMovingItself, FLife);
    Set->ApplyToComport(this);
}

void TCustomComportMUT847::UserComPortSettingsChanged()
{
    // During a command a change stays in the set; RestoreUserComPortSettings applies the set later
    // if a command set had taken its place. The last flag breaks the circle in which applying the
    // set changes the port and the port's change is copied back into the set.
    if (FCommandModeActiveProgress || FActiveSavedOldComPortSettings || FUserComPortSettingsChanging)
        return;
    FUserComPortSettingsChanging = true;
    FUserComPortSettings->ApplyToComport(this);
    FUserComPortSettingsChanging = false;
}

void TCustomComportMUT847::ApplyLineSettings()
{
    if (FUserComPortSettings && !FCommandModeActiveProgress && !SendCommandThroughBluetooth()
        && !FActiveSavedOldComPortSettings && !HasState(csLoading) && !FUserComPortSettingsChanging) {
        // Line settings changed directly on the port are copied into the user set, so that the
        // restore after a command brings back the latest values. The guard keeps this copy from
        // being applied to the port again through UserComPortSettingsChanged.
        FUserComPortSettingsChanging = true;
        FUserComPortSettings->LoadFromComport(this);
        FUserComPortSettingsChanging = false;
    }
    TCustomComPort::ApplyLineSettings();
}

void TCustomComportMUT847::ApplyBuffer()
{
    // Follows the same rule as ApplyLineSettings, for the buffer sizes: the user set learns of a
    // change unless a command, a Bluetooth channel, loading or a running copy is the cause.
    if (FUserComPortSettings && !FCommandModeActiveProgress && !SendCommandThroughBluetooth()
        && !FActiveSavedOldComPortSettings && !HasState(csLoading) && !FUserComPortSettingsChanging) {
        FUserComPortSettingsChanging = true;
        FUserComPortSettings->SetBuffer(Buffer());
        FUserComPortSettingsChanging = false;
    }
    TCustomComPort::ApplyBuffer();
}

void TCustomComportMUT847::SetPort(const QString& Value)
{
    // While a command runs the port moves onto its command set's port and back onto the user set's by itself; a
    // name from outside meanwhile (the network moved to another port) is the port's from then on, also after the
    // command: its end would otherwise put the port back on the old name the user set held.
    const bool commandRuns = FActiveSavedOldComPortSettings || FCommandModeActiveProgress;
    // True when the name comes from the application. A name set while no command runs counts as
    // such even under FMovingItself, because both conditions are needed to recognise the port's
    // own move.
    const bool named = FCommandEngine && FUserComPortSettings && !(commandRuns && FMovingItself);
    // A modem sent to standby is known asleep on its own port only, not on the next one.
    if (named && Value != Port())
        FCommandEngine->ForgetModemTurnedOff();
    if (named) {
        if (!FCommandEngine->SendCommandThroughBluetooth()) {
            FCommandEngineComPortSettings->SetPort(Value);
            // The port's SendCommandThroughBluetooth is wider than the engine's flag tested above:
            // it is also true when the communication mode is the Bluetooth serial port. In that
            // case the command set still takes the name but the user set does not.
            if (!SendCommandThroughBluetooth() && !FUserComPortSettingsChanging) {
                FUserComPortSettingsChanging = true;
                FUserComPortSettings->SetPort(Value);
                FUserComPortSettingsChanging = false;
            }
        }
        // A BLE module takes the name as its device identifier. The Bluetooth sets take no name while a command runs.
        if (!commandRuns && SendCommandThroughBluetooth() && !IsBLEModulType())
            FCommandEngineBTComPortSettings->SetPort(Value);
        if (!commandRuns && SendCommandThroughBluetooth() && IsBLEModulType() && FBluetoothBLSettings)
            FBluetoothBLSettings->SetDeviceIdentifier(Value);
    }
    TCustomComPort::SetPort(Value);
}

// The setters for the settings objects copy the content and keep the object, so pointers handed
// out earlier stay valid. Null and the object itself are ignored.
void TCustomComportMUT847::SetUserComPortSettings(TSLComportSettings* Value)
{
    if (Value && Value != FUserComPortSettings.get())
        FUserComPortSettings->Assign(Value);
}

void TCustomComportMUT847::SetCommandEngineComPortSettings(TCommandEComportSettings* Value)
{
    if (Value && Value != FCommandEngineComPortSettings.get())
        FCommandEngineComPortSettings->Assign(Value);
}

void TCustomComportMUT847::SetCommandEngineBTComPortSettings(TCommandEComportSettings* Value)
{
    if (Value && Value != FCommandEngineBTComPortSettings.get())
        FCommandEngineBTComPortSettings->Assign(Value);
}

// Puts the user's port on the baud rate configured for the modem's service interface. A setting
// not listed here returns false and leaves the rate as it was.
bool TCustomComportMUT847::ChangeUserPortBaudToServiceIntfBaud()
{
    TSLComportSettings* user = FUserComPortSettings.get();
    // AdditionalConfigSettings first refreshes the copy from the engine when the port is
    // connected, so the rate normally reflects what the engine knows of the modem.
    const TMUT847SerIntfBaud baud = AdditionalConfigSettings()->ServiceInterfaceBaudSettings();
    bool result = true;
    user->BeginUpdate();
    switch (baud) {
    case muqServIntfBaudRate38400: user->SetBaudRate(br38400); break;
    case muqServIntfBaudRate57600: user->SetBaudRate(br57600); break;
    case muqServIntfBaudRate115200: user->SetBaudRate(br115200); break;
    case muqServIntfBaudRate230400:
        // Rates above 115200 are set as a custom rate with the number beside it. The two values
        // belong together, and the surrounding update bracket keeps them one change.
        user->SetBaudRate(brCustom);
        user->SetCustomBaudRate(230400);
        break;
    case muqServIntfBaudRate460800:
        user->SetBaudRate(brCustom);
        user->SetCustomBaudRate(460800);
        break;
    case muqServIntfBaudRate921600:
        user->SetBaudRate(brCustom);
        user->SetCustomBaudRate(921600);
        break;
    default: result = false; break;
    }
    user->EndUpdate();
    return result;
}

// ---------------------------------------------------------------------------------------------------------
// Port notifications

void TCustomComportMUT847::DoBeforeOpen()
{
    TCustomComPort::DoBeforeOpen();
}

void TCustomComportMUT847::DoAfterOpen()
{
    // After an open the power state is announced first, then DTR is lowered, then a configured
    // command is started, then the links are told, and the base class comes last. Any of these may
    // destroy the port, hence the repeated checks.
    const auto token = LifeToken();
    SetPowerState(MUQPwState_Normal);
    if (!Alive(token))
        return;
    // A port whose DTR must not be changed keeps the level it was opened with.
    if (!FDTRChangeDisabled)
        SetDTR(false);
    // A port opened for a modem command sends nothing of its own: the command's frame is waiting.
    if (Connected() && !FSimpleCmdListProcessing && FCommandEngineState == cmest_Idle && !FCommandModeActiveProgress) {
        // When both options are set, reading the version and status wins and the settings are not
        // sent.
        if (FCommandSendSettings.Contains(CmdSendSet_ReadFWVerAndStatusAfterOpen))
            SendReadFwVerAndStatusCmdToModem();
        else if (FCommandSendSettings.Contains(CmdSendSet_SendSettingsAfterOpen))
            SendAdditionalConfigSettings();
        if (!Alive(token))
            return;
    }
    ForEachLink([&](TMUT847EventLink* link) {
        const TMUT847ConnEvent handler = link->OnConn;
        if (handler)
            handler(this, true);
    });
    if (!Alive(token))
        return;
    TCustomComPort::DoAfterOpen();
}

void TCustomComportMUT847::DoBeforeClose()
{
    // Forgets that the port was opened automatically for a command. If the user opens it later,
    // AutoClosePortAfterSend must not close it.
    FImOpenedThePort = false;
    if (FCommandModeActiveProgress && FCommandEngine) {
        // A command cut off by the close leaves bytes in the buffers, which are purged. After a
        // switch to the other serial mode they are left alone, and with the Bluetooth LE link the
        // serial buffers play no part.
        const Byte last = FCommandEngine->LastReceivedCmdNum();
        if (last != TMUT847CommandEngine::cmdSwitchToBTSerial && last != TMUT847CommandEngine::cmdTextSwitchToUsbSerial
            && !UsesBLELink() && Connected())
            ClearBuffer(true, true);
    }
    TCustomComPort::DoBeforeClose();
}

void TCustomComportMUT847::DoAfterClose()
{
    const auto token = LifeToken();
    // Besides a real close, ProcessAnswer calls this together with DoBeforeClose when the modem
    // has left the line, so a link may hear false while the port is still open.
    ForEachLink([&](TMUT847EventLink* link) {
        const TMUT847ConnEvent handler = link->OnConn;
        if (handler)
            handler(this, false);
    });
    if (!Alive(token))
        return;
    TCustomComPort::DoAfterClose();
}

// Reads waiting bytes and throws them away, and returns how many really went. The larger of the
// announced count and the current count is used, since more may have arrived since the
// announcement.
Integer TCustomComportMUT847::DropInput(Integer Count)
{
    Byte scratch[256];
    Integer dropped = 0;
    for (Integer n = std::max(Count, InputCount()); n > 0;) {
        // Reads in pieces of at most 256 bytes: 600 waiting bytes go as 256, 256 and 88. A read
        // that fails or returns nothing ends the loop, so a wrong count cannot keep it turning.
        const Integer got = Read(scratch, std::min<Integer>(n, sizeof scratch));
        if (got <= 0)
            break;
        n -= got;
        dropped += got;
    }
    return dropped;
}

void TCustomComportMUT847::DoRxChar(Integer Count)
{
    if (UsesBLELink()) {
        // The modem answers over the link; the serial bytes belong to nothing.
        DropInput(Count);
        return;
    }
    // Outside command mode the bytes are ordinary traffic for the application and go the base
    // class's way. In command mode they are withheld from it and gathered as the modem's answer.
    if (!FCommandModeActiveProgress) {
        TCustomComPort::DoRxChar(Count);
        return;
    }
    CollectAnswerBytes(Count);
}

// Gathers the bytes of one answer in FCmdRxBuffer. The end of an answer is not recognised from its
// content: every arrival restarts the gap timer, and when that runs out CommandTimeOutTimerTick
// hands the buffer to ProcessAnswer.
void TCustomComportMUT847::CollectAnswerBytes(Integer Count)
{
    const auto token = LifeToken();
    // Identifies the transaction these bytes belong to. If a handler starts another command during
    // the state change, the serial differs and the loop must not touch that command's timer or
    // buffer.
    const unsigned serial = FTransactionSerial;
    for (;;) {
        // Bytes belong to the command's answer once its frame is written, also while DTR still stands after it;
        // before that (the DTR hold before the frame) and between commands they can only be stale.
        if (FCommandEngineState != cmest_Wait && FCommandEngineState != cmest_Rx) {
            DropInput(Count);
            return;
        }
        // Every byte waiting is taken before anything is told: a handler of the state change below may turn the
        // event loop, end the command or start another, and these bytes are this command's answer whatever follows.
        const Integer waiting = std::max(Count, InputCount());
        // Limits the read to the room left. With 10 places free and 25 bytes waiting, 10 are
        // stored and the other 15 are dropped below.
        const Integer take = std::min<Integer>(waiting, CommandBufferSize - FCmdRxCount);
        Integer got = 0;
        if (take > 0) {
            // A failing read counts as zero bytes, so the fill level cannot run backwards.
            got = std::max<Integer>(Read(FCmdRxBuffer.data() + FCmdRxCount, take), 0);
            FCmdRxCount = static_cast<Word>(FCmdRxCount + got);
        }
        // The answer buffer has a fixed size: bytes beyond it are dropped, and they no longer hold the command
        // open, so that a line that never falls silent cannot keep it waiting.
        const Integer dropped = waiting > take ? DropInput(waiting - take) : 0;
        bool gap = got > 0;
        if (FCommandEngineState == cmest_Wait) {
            // The first bytes of the answer: the answer wait gives way to the gap.
            StopCommandTimer();
            SetCommandEngineState(cmest_Rx);
            if (!Alive(token) || serial != FTransactionSerial || FCommandEngineState != cmest_Rx
                || !FCommandModeActiveProgress)
                return;
            // The answer timer was stopped above, so the gap timer has to be started even if the
            // read delivered nothing. Otherwise no timer would end the Rx state.
            gap = true;
        }
        // While DTR still stands after the frame, the end of the hold starts the gap.
        if (gap && FDTRStep == cmdtr_None)
            StartCommandTimer();
        // The port announces nothing while its own announcement runs: bytes that came while a handler turned the
        // event loop are taken now.
        Count = InputCount();
        // Goes round again only if more bytes wait and this round took some. Without the second
        // condition a port that announces bytes but delivers none would hold the loop.
        if (Count <= 0 || got + dropped == 0)
            return;
    }
}

// Outside command mode the failure goes to the base class. In command mode it ends the
// transaction: timers and DTR are put to rest, a search is closed, the state returns to Idle, the
// queue is finished, and at last the port's own OnException may be raised.
void TCustomComportMUT847::DoException(TComExceptionKind Kind, const QString& ComportMessage, Int64 SysError,
                                       const QString& SysMessage)
{
    // Kept for whoever hears of the end of the command it cut short: a port that failed is told as such.
    const bool gone = Kind == ceReadFailed || Kind == ceWriteFailed || Kind == cePurgeFailed
                      || (Kind == ceOpenFailed && (SysError == ENOENT || SysError == ENODEV || SysError == ENXIO));
    // The serial number grows with each failure, so a reader can tell a new failure from one
    // already seen even if the rest is equal. The flag gone is set for failed reads, writes and
    // purges, and for an open that found no such file or device.
    FLastPortFailure = {++FPortFailureSerial, Kind, ComportMessage, SysError, SysMessage, gone};
    if (!FCommandModeActiveProgress) {
        // TryOpenPort is on the stack in this case and reads the mark after Open returns, since a
        // failure may arrive here without an exception being thrown to it.
        if (FImTryOpenPortProgress)
            FErrorAtImTryOpenPort = true;
        TCustomComPort::DoException(Kind, ComportMessage, SysError, SysMessage);
        return;
    }
    const auto token = LifeToken();
    const unsigned generation = FCommandListGeneration;
    // Both timers must be stopped before any event is raised. A handler that turns the event loop
    // could otherwise let the cancelled command write its frame or repeat itself.
    StopCommandTimer();
    CancelFrameOnItsWay();
    EndFindBTSearch(false, QString());
    // When the modem has left on purpose, the mark of the saved settings is dropped before Idle is
    // set, so that the user set is not applied to a port that is gone.
    const bool left = ModemLeavesPortAfter(FCommandEngine->LastReceivedCmdNum());
    if (left) {
        // The modem has left the port on purpose: no error.
        FActiveSavedOldComPortSettings = false;
        SetCommandEngineState(cmest_Idle);
    } else {
        SetCommandEngineState(cmest_Failed);
        if (!Alive(token))
            return;
        LogMsg(QStringLiteral("Err"),
               Format(QStringLiteral("Exception Error: ComportMsg: %s, Error code: %d, Message: %s"),
                      {ComportMessage, static_cast<long long>(SysError), SysMessage}));
        if (!Alive(token))
            return;
        // During an automatic open the error is not raised here, because TryOpenPort reports the
        // failed open itself.
        if (FImTryOpenPortProgress) {
            FErrorAtImTryOpenPort = true;
            SetCommandEngineState(cmest_Idle);
        } else {
            SetCommandEngineState(cmest_Idle);
            if (Alive(token))
                DoCommandEngineError(csErr_UnknownError);
        }
    }
    // The queue is finished only if it is still the one that was running when the failure came. A
    // handler may have cleared it and filled a new one.
    if (Alive(token) && generation == FCommandListGeneration)
        FinishCommandList();
    // The port's owner hears of the port's loss too, once the command has ended: a transport engine whose port
    // went under a modem command must not take it for a port merely closed.
    if (Alive(token) && !left && Kind != ceOpenFailed && Kind != ceSetStateFailed && OnException)
        OnException(this, Kind, ComportMessage, SysError, SysMessage);
}

// ---------------------------------------------------------------------------------------------------------
// The command transaction

bool TCustomComportMUT847::UsesBLELink() const
{
    // All three conditions are needed for the Bluetooth LE route: the module type, the engine's
    // Bluetooth flag and the Bluetooth serial mode. If one is missing, frames take the way over
    // the serial port.
    return FCommandEngine && IsBLEModulType() && FCommandEngine->SendCommandThroughBluetooth()
           && FCommandEngine->CommunicationMode() == muqCommMode_BTSerialPort;
}

// More than a question: a refusal is logged and raised as csErr_DeviceBusy. IdleNextCmd is
// accepted too, because between two steps of a queue the port is ready for the next frame.
bool TCustomComportMUT847::CanHandOverFrame()
{
    if (!FInTransaction && (FCommandEngineState == cmest_Idle || FCommandEngineState == cmest_IdleNextCmd))
        return true;
    const auto token = LifeToken();
    LogMsg(QStringLiteral("Err"), QStringLiteral("Device is busy!"));
    if (Alive(token))
        DoCommandEngineError(csErr_DeviceBusy);
    return false;
}

// Every frame of the engine enters here. A refused frame leaves the running transaction as it was;
// an accepted one is copied into FCmdTxbuffer, from which later repeats are written as well, so
// the engine's buffer is not needed again.
void TCustomComportMUT847::CommandEngineFrameAssembled(const TCommandEngineFrameBufferType& Frame, int Count)
{
    if (FInTransaction || (FCommandEngineState != cmest_Idle && FCommandEngineState != cmest_IdleNextCmd)) {
        // The running transaction keeps its frame, and the engine the command whose answer it awaits.
        FCommandEngine->RestoreTxContext(FAwaitedTxContext);
        CanHandOverFrame();
        return;
    }
    if (Count <= 0) {
        const auto token = LifeToken();
        LogMsg(QStringLiteral("Err"), QStringLiteral("The CmdTxBuffer Count=0!"));
        if (Alive(token))
            DoCommandEngineError(csErr_NoDataFrameToSend);
        return;
    }
    // A frame that fills the buffer exactly is still accepted; one byte more is refused before
    // anything is copied.
    if (Count > CommandBufferSize) {
        const auto token = LifeToken();
        LogMsg(QStringLiteral("Err"), QStringLiteral("The command frame does not fit the CmdTxBuffer!"));
        if (Alive(token))
            DoCommandEngineError(csErr_CommandLengthError);
        return;
    }
    FCmdTxbuffer.fill(0);
    std::copy(Frame.begin(), Frame.begin() + Count, FCmdTxbuffer.begin());
    FCmdTxCount = static_cast<Word>(Count);
    // Snapshot of what the engine knows about the command just built. If another frame is
    // assembled while the answer is awaited, this is put back so that the answer is matched to the
    // right command.
    FAwaitedTxContext = FCommandEngine->TxContext();
    FCommandModeActiveProgress = true;
    // From here on, code still on the stack for an earlier transaction finds a different serial
    // and leaves this command alone.
    ++FTransactionSerial;
    SendCommandFrame();
}

// Starts the first sending of a frame with an empty answer buffer and no repeats counted. Repeats
// bypass this method and go from ReSendCommandFrame directly to WriteCommandFrame, so their count
// is kept.
void TCustomComportMUT847::SendCommandFrame()
{
    const auto token = LifeToken();
    if (FCommandEngineState != cmest_Idle && FCommandEngineState != cmest_IdleNextCmd) {
        LogMsg(QStringLiteral("Err"), QStringLiteral("Device is busy!"));
        if (Alive(token))
            DoCommandEngineError(csErr_DeviceBusy);
        return;
    }
    // Blinking drives the same DTR line that has to stand still around a frame.
    FlashingDTROff();
    if (FCmdTxCount == 0) {
        // Inside a queue, where the state is IdleNextCmd, command mode stays on for the steps that
        // follow.
        if (FCommandEngineState == cmest_Idle)
            FCommandModeActiveProgress = false;
        LogMsg(QStringLiteral("Err"), QStringLiteral("The CmdTxBuffer Count=0!"));
        if (Alive(token))
            DoCommandEngineError(csErr_NoDataFrameToSend);
        return;
    }
    StopCommandTimer();
    FCmdRxBuffer.fill(0);
    FCmdRxCount = 0;
    FRetryCount = 0;
    WriteCommandFrame(QStringLiteral("STX"));
}

// Common to the first sending and the repeats; LogClass tells them apart in the log. On the serial
// route it only prepares the line and raises DTR. The bytes are written from the timer 15 ms
// later, so its return does not mean that the frame has gone out.
void TCustomComportMUT847::WriteCommandFrame(const QString& LogClass)
{
    if (UsesBLELink()) {
        WriteCommandFrameToBLE(LogClass);
        return;
    }

    const auto token = LifeToken();
    if (!Connected() && FCommandSendSettings.Contains(CmdSendSet_OpenPortAutoIfNotOpen)) {
        // Applied before the open, so that the port opens with the command set's values and needs
        // no second change. A port that is already open gets them further below.
        ApplyCommandEngineComPortSettings();
        // True only if this call opened the port. AutoClosePortAfterSend relies on it and leaves a
        // port alone that was open before.
        FImOpenedThePort = TryOpenPort();
        if (!Alive(token))
            return;
    }

    if (!Connected()) {
        CommandFrameFailed(QStringLiteral("No Port for send - Not open!"), csErr_DevicePortNotOpen);
        return;
    }

    const unsigned serial = FTransactionSerial;
    // Bytes left over from earlier traffic are purged before the frame goes out, so they cannot be
    // taken for its answer.
    ClearBuffer(true, false);
    // A failing purge ends the command through the port's exception.
    if (!Alive(token) || serial != FTransactionSerial || !FCommandModeActiveProgress || !Connected())
        return;
    // For a repeat, Tx and FInTransaction are already set by ReSendCommandFrame, and this changes
    // nothing and raises no event.
    SetCommandEngineState(cmest_Tx);
    FInTransaction = true;
    if (!Alive(token))
        return;
    LogFrame(LogClass, QString(), FCmdTxbuffer.data(), FCmdTxCount, true);
    if (!Alive(token) || !FInTransaction)
        return;
    ApplyCommandEngineComPortSettings();
    // DTR has to stand for DTRDelayMs before the first byte. The wait is made with a timer so that
    // the event loop keeps turning.
    SetDTR(true);
    StartDTRStep(cmdtr_BeforeFrame);
}

// Starts one of the two DTR holds, before or after the frame. Both share one timer, and FDTRStep
// tells the tick which of them has ended.
void TCustomComportMUT847::StartDTRStep(TCommandDTRStep Step)
{
    FDTRStep = Step;
    // Counted anew from now.
    FDTRTimer->SetEnabled(false);
    FDTRTimer->SetInterval(static_cast<Cardinal>(DTRDelayMs));
    FDTRTimer->SetEnabled(true);
}

void TCustomComportMUT847::DTRTimerTick()
{
    FDTRTimer->SetEnabled(false);
    // The step is cleared before its action runs. WriteCommandFrameAfterDTR may set the next step
    // through CommandFrameSent, and clearing afterwards would wipe that out and leave DTR up.
    switch (std::exchange(FDTRStep, cmdtr_None)) {
    case cmdtr_BeforeFrame: WriteCommandFrameAfterDTR(); break;
    case cmdtr_AfterFrame:
        // The frame is off the line: the answer wait starts (or, when the answer began meanwhile, its gap).
        SetDTR(false);
        // Cleared before the timer starts, since CommandTimeOutTimerTick ignores a tick that comes
        // while a frame is on its way.
        FInTransaction = false;
        StartCommandTimer();
        break;
    case cmdtr_None: break;
    }
}

// Stops a frame in either DTR hold. DTR is lowered only if a transaction was really open, so a
// repeated call does nothing to the line.
void TCustomComportMUT847::CancelFrameOnItsWay()
{
    if (FDTRTimer)
        FDTRTimer->SetEnabled(false);
    FDTRStep = cmdtr_None;
    if (std::exchange(FInTransaction, false))
        SetDTR(false);
}

void TCustomComportMUT847::WriteCommandFrameAfterDTR()
{
    // The command may have ended meanwhile: a port failure ends it at once.
    if (FCommandEngineState != cmest_Tx) {
        CancelFrameOnItsWay();
        return;
    }
    // The transaction was withdrawn during the hold, so the frame must not be written any more.
    if (!FInTransaction)
        return;
    const auto token = LifeToken();
    // A port closed during the hold counts as zero bytes written and takes the failure path below.
    const Integer written = Connected() ? Write(FCmdTxbuffer.data(), FCmdTxCount) : 0;
    if (!Alive(token) || !FInTransaction)
        return;
    FLastCmdSendByteCount = written;
    if (written <= 0) {
        // CommandFrameFailed does not touch DTR, so the line has to be lowered before it is
        // called.
        SetDTR(false);
        CommandFrameFailed(QStringLiteral("Failed to send bytes of data! Send byte: ")
                               + Format(QStringLiteral("%d/%d"), {int(std::max(written, 0)), int(FCmdTxCount)}),
                           csErr_SendDataNotSuccessfull);
        return;
    }
    // A partly written frame does not fail the command. The warning is logged and the answer wait
    // starts as usual; if no answer comes, the timeout sends the whole frame again.
    if (written < FCmdTxCount) {
        LogMsg(QStringLiteral("WARNING"),
               QStringLiteral("The number of bytes be sent does not match the number of bytes sent!")
                   + Format(QStringLiteral(" (%d/%d)"), {int(written), int(FCmdTxCount)}));
        if (!Alive(token) || !FInTransaction)
            return;
    }
    CommandFrameSent();
}

// Moves on to waiting for the answer. Wait is set already while DTR still stands, so bytes of a
// fast modem are accepted during the hold instead of being dropped as stale.
void TCustomComportMUT847::CommandFrameSent()
{
    const auto token = LifeToken();
    StopCommandTimer();
    SetCommandEngineState(cmest_Wait);
    if (!Alive(token) || !FInTransaction)
        return;
    // With a module that is not addressed over Bluetooth LE, DTR has to stand for a while after
    // the frame, and the answer timer follows when that hold ends. Otherwise there is no DTR to
    // wait for and the timer starts at once.
    if (!(IsBLEModulType() && SendCommandThroughBluetooth())) {
        // DTR drops, and the answer wait starts, at the next tick.
        StartDTRStep(cmdtr_AfterFrame);
        return;
    }
    StartCommandTimer();
    FInTransaction = false;
}

// Common end for a command whose frame could not be sent. Listeners see Failed and then Idle, and
// the error is raised after Idle, so its handler finds the port free and may start the next
// command.
void TCustomComportMUT847::CommandFrameFailed(const QString& Msg, TCommandSendError Error)
{
    const auto token = LifeToken();
    const unsigned generation = FCommandListGeneration;
    FInTransaction = false;
    FSendDataBytesAfterConnectOn = false;
    StopCommandTimer();
    SetCommandEngineState(cmest_Failed);
    if (!Alive(token))
        return;
    LogMsg(QStringLiteral("Err"), Msg);
    if (!Alive(token))
        return;
    SetCommandEngineState(cmest_Idle);
    if (!Alive(token))
        return;
    DoCommandEngineError(Error);
    if (!Alive(token))
        return;
    // A handler above may have replaced the queue. The generation keeps this method from finishing
    // the new one.
    if (generation == FCommandListGeneration)
        FinishCommandList();
    // A new command started by a handler keeps the port open; otherwise a port opened for this
    // command may close now.
    if (Alive(token) && IsAtRest())
        AutoClosePortAfterSend();
}

void TCustomComportMUT847::StopCommandTimer()
{
    if (FCommandTimeOutTimer)
        FCommandTimeOutTimer->SetEnabled(false);
}

// Restarts the one timer that serves all waits of a transaction. An interval of zero or less
// leaves it stopped, and the state then has no time limit.
void TCustomComportMUT847::StartCommandTimerWithInterval(Integer Interval)
{
    StopCommandTimer();
    if (Interval <= 0)
        return;
    FCommandTimeOutTimer->SetInterval(static_cast<Cardinal>(Interval));
    FCommandTimeOutTimer->SetEnabled(true);
}

// Picks the wait that fits the current state, so the state has to be set before this is called. In
// a state without a wait the timer is left as it is.
void TCustomComportMUT847::StartCommandTimer()
{
    switch (FCommandEngineState) {
    case cmest_Wait:
    case cmset_WaitBTFound: StartCommandTimerWithInterval(GetAnswerTimeOut()); break;
    case cmest_Rx: StartCommandTimerWithInterval(GetCommandGapTime()); break;
    case cmest_WaitSwitchToBTSerialCommMode: StartCommandTimerWithInterval(SwitchToBTSerialWaitMs); break;
    default: break;
    }
}

// Chooses the answer wait by the command last sent. The fixed times do not follow
// SetCommandTimeoutTime. With three repeats, an unanswered cmdGetBTName takes 4 x 2500 ms, about
// ten seconds, before it is given up.
Integer TCustomComportMUT847::GetAnswerTimeOut() const
{
    switch (FCommandEngine->LastTransmittedCmdNum()) {
    case TMUT847CommandEngine::cmdSetBTName:
    case TMUT847CommandEngine::cmdSetBTPIN:
    case TMUT847CommandEngine::cmdGetBTName:
    case TMUT847CommandEngine::cmdGetBTType: return 2500;
    case TMUT847CommandEngine::cmdFindModem:
    case TMUT847CommandEngine::cmdModemGreeting: return 1000;
    default: return UsesBLELink() ? FBluetoothBLSettings->TimeOutTimeInMiliSec() : FTimeOutTime;
    }
}

// The silence that marks the end of an answer. With 220 ms, bytes arriving at 0 and 150 ms form
// one answer that is processed at about 370 ms; a shorter value speeds up commands but may cut an
// answer that arrives in pieces.
Integer TCustomComportMUT847::GetCommandGapTime() const
{
    return UsesBLELink() ? FBluetoothBLSettings->GapTimeInMiliSec() : FGapTime;
}

// The end of a wait means something different in each state: in Wait the modem did not answer, in
// Rx the answer is complete, and in the switching state the modem has had its time to change over.
void TCustomComportMUT847::CommandTimeOutTimerTick()
{
    StopCommandTimer();
    // A short gap may pass inside the DTR hold after the frame; the end of the write arms the timer again.
    if (FInTransaction)
        return;
    const auto token = LifeToken();
    const unsigned generation = FCommandListGeneration;
    const unsigned serial = FTransactionSerial;
    // A handler may have started something new: then none of the rest is for it.
    auto unchanged = [&] {
        // Tells whether the port, the queue and the transaction are still those that the tick
        // began with.
        return Alive(token) && generation == FCommandListGeneration && serial == FTransactionSerial;
    };
    switch (FCommandEngineState) {
    case cmest_Wait:
        SetCommandEngineState(cmest_TimeOut);
        if (!Alive(token))
            return;
        // Three outcomes are possible: the frame is being repeated, a queue step was given up
        // (IdleNextCmd), or a single command has ended (Idle). After a repeat neither branch below
        // applies.
        ReSendCommandFrame();
        if (!unchanged())
            return;
        if (FCommandEngineState == cmest_IdleNextCmd && FSimpleCmdListProcessing) {
            // No further normal step means that the queue has reached its closing steps or its
            // end. If a handler has already ended it, the repeated tests keep it from being
            // finished twice.
            if (!StepNextCommand() && unchanged() && FSimpleCmdListProcessing)
                FinishCommandList();
        } else if (FCommandEngineState == cmest_Idle || FCommandEngineState == cmest_IdleNextCmd) {
            SetTempPortState(TMUQst_Idle);
            SetCommandEngineState(cmest_Idle);
            if (unchanged())
                FinishCommandList();
        }
        break;
    case cmest_Rx: ProcessAnswer(); break;
    case cmset_WaitBTFound: FindBTModulTimerTick(); break;
    // Nothing was awaited from the modem here, only time, so the end of the wait counts as success
    // and the queue moves on.
    case cmest_WaitSwitchToBTSerialCommMode:
        SetCommandEngineState(cmest_Ready);
        if (!Alive(token))
            return;
        LogMsg(QStringLiteral("ACK"), QStringLiteral("Wait \"SwitchToBTCommMode\" timer elapsed, step next cmd..."));
        if (!Alive(token))
            return;
        ContinueCommandList();
        if (!unchanged())
            return;
        if (!FSimpleCmdListProcessing)
            SetCommandEngineState(cmest_Idle);
        if (unchanged())
            AutoClosePortAfterSend();
        break;
    // The timer ran out in a state that has no wait of its own. The port is brought back to Idle
    // and the queue is finished, so that it cannot stay stuck.
    default:
        SetTempPortState(TMUQst_Idle);
        SetCommandEngineState(cmest_Idle);
        if (!unchanged())
            return;
        FinishCommandList();
        if (Alive(token) && IsAtRest())
            AutoClosePortAfterSend();
        break;
    }
}

// Evaluates a complete answer. The engine interprets the bytes; this method then acts on the
// result: it follows a change of channel or power, reports errors, and moves the queue on or ends
// it. If nothing new was started, the port returns to Idle and may be closed.
void TCustomComportMUT847::ProcessAnswer()
{
    const auto token = LifeToken();
    const unsigned serial = FTransactionSerial;
    SetCommandEngineState(cmest_Ready);
    if (!Alive(token))
        return;
    LogFrame(QStringLiteral("ACK"), QString(), FCmdRxBuffer.data(), FCmdRxCount, false);
    if (!Alive(token))
        return;
    const bool processed = FCommandEngine->ExecuteProcessRecivedData(FCmdRxBuffer.data(), FCmdRxCount);
    if (!Alive(token))
        return;
    // Evaluating the answer may have changed the engine's context, so the snapshot is renewed. A
    // frame refused later must not bring back the older one.
    FAwaitedTxContext = FCommandEngine->TxContext();
    // The step's result comes from this word: a usable answer with error 0 stores 0, one with
    // error 5 stores 5, and an unusable answer stores -1 if the word is 0.
    const Word error = FCommandEngine->ErrorAndStatus().Error;
    // An answer that could not be used counts as none, even where the modem's Error word is clear.
    SetCurrentItemErrorCode(processed || error != 0 ? Integer(error) : -1);
    if (processed) {
        // The modem understood the command but reported an error. That ends the whole queue; the
        // remaining normal steps are not sent and the closing steps run.
        if (error != 0) {
            SetTempPortState(TMUQst_Idle);
            DoCommandEngineError(csErr_DevAnsweredErrorSeeErrorCode);
            if (!Alive(token))
                return;
            FinishCommandList();
        } else {
            switch (FCommandEngine->LastReceivedCmdNum()) {
            case TMUT847CommandEngine::cmdSwitchToBTSerial:
            case TMUT847CommandEngine::cmdTextSwitchToUsbSerial:
                // The engine has already evaluated the answer, so its mode is the one the modem
                // has now, after the switch.
                if (FCommandEngine->CommunicationMode() == muqCommMode_BTSerialPort) {
                    if (FCommandEngine->LastReceivedCmdNum() == TMUT847CommandEngine::cmdSwitchToBTSerial) {
                        // The modem has left this line: listeners see the port closed while it stays open.
                        DoBeforeClose();
                        if (!Alive(token))
                            return;
                        DoAfterClose();
                        if (!Alive(token))
                            return;
                    }
                    // From here on the port itself talks to the modem at the Bluetooth set's
                    // values, unless that set keeps the user's settings or a Bluetooth LE module
                    // is in use, which needs no line settings.
                    if (!FCommandEngineBTComPortSettings->UseUserComportSettings() && !IsBLEModulType())
                        ApplySetItself(FCommandEngineBTComPortSettings.get());
                } else {
                    // The modem has left the Bluetooth channel, so the channel it was reached
                    // through is closed: the link for a Bluetooth LE module, otherwise the serial
                    // port.
                    if (FCommandEngine->LastReceivedCmdNum() == TMUT847CommandEngine::cmdTextSwitchToUsbSerial) {
                        if (FBLELink && IsBLEModulType())
                            CloseBLEConnection(false);
                        else
                            Close();
                    }
                    if (!Alive(token))
                        return;
                    if (!FCommandEngineComPortSettings->UseUserComportSettings()) {
                        const bool wasChanging = std::exchange(FUserComPortSettingsChanging, true);
                        ApplySetItself(FUserComPortSettings.get());
                        FUserComPortSettingsChanging = wasChanging;
                    }
                }
                if (!Alive(token))
                    return;
                // The settings for the new channel were applied just above. With the flag still
                // set, the next change to Idle would run the restore and replace them.
                FActiveSavedOldComPortSettings = false;
                ContinueCommandList();
                break;
            case TMUT847CommandEngine::cmdTurnOff:
            case TMUT847CommandEngine::cmdTextTurnOff:
                // The acknowledgement is the last thing expected from the modem, so the channel is
                // closed before anyone is told about the power state.
                if (UsesBLELink())
                    CloseBLEConnection(false);
                else
                    Close();
                if (!Alive(token))
                    return;
                // A closed channel alone is not proof. The power state and the event follow only
                // if the engine confirms that the modem is off.
                if (FCommandEngine->ModemTurnOffSuccesfulled()) {
                    SetPowerState(MUQPwState_PwShoutdown);
                    if (!Alive(token))
                        return;
                    ForEachLink([&](TMUT847EventLink* link) {
                        const TNotifyEvent handler = link->OnModemTurnedOffSuccessfull;
                        if (handler)
                            handler(this);
                    });
                    if (!Alive(token))
                        return;
                    if (OnModemTurnedOffSuccessfull)
                        OnModemTurnedOffSuccessfull(this);
                    if (!Alive(token))
                        return;
                }
                ContinueCommandList();
                break;
            case TMUT847CommandEngine::cmdFindModem:
                // Within a search the greeting on the tested port is awaited next; a find command sent on its
                // own ends with its acknowledgement.
                if (FTempMUQFindBTPortProgressing && FSimpleCmdListProcessing) {
                    FindBTModulAcknowledged();
                    return;
                }
                ContinueCommandList();
                break;
            case TMUT847CommandEngine::cmdModemGreeting:
                SetTempPortState(TMUQst_FreePortAndIdle);
                ContinueCommandList();
                break;
            default: ContinueCommandList(); break;
            }
        }
    } else {
        // The engine could not use the answer. Its communication error, and for a broken frame the
        // frame error, is translated into the error that listeners receive.
        TCommandSendError raise = csErr_UnknownError;
        bool report = true;
        switch (FCommandEngine->LastCommError()) {
        case SCmErr_OK: raise = csErr_UnknownError; break;
        case SCmErr_WRONGCMD: raise = csErr_IllegalCommandError; break;
        case SCmErr_UNKOWNCMD: raise = csErr_UnknowCommand; break;
        case SCmErr_FRAMEERROR:
            switch (FCommandEngine->LastFrameError()) {
            case scfErr_None: raise = csErr_UnknownError; break;
            case scfErr_NoFrame:
            case scfErr_InvalidFrame:
            case scfErr_UnknownFrameError: raise = csErr_FrameError; break;
            case scfErr_CRC: raise = csErr_CommandChecksumError; break;
            case scfErr_Length: raise = csErr_CommandLengthError; break;
            // These two frame errors raise no error event. The queue is still finished below.
            case scfErr_RequestFrame:
            case scfErr_ResponseFrame: report = false; break;
            }
            break;
        case SCmErr_SLAVEERROR: raise = csErr_CommandSlaveError; break;
        case SCmErr_TIMEOUT: raise = csErr_UnknownError; break;
        }
        SetTempPortState(TMUQst_Idle);
        if (report)
            DoCommandEngineError(raise);
        if (!Alive(token))
            return;
        FinishCommandList();
    }
    if (!Alive(token))
        return;
    // A command started meanwhile (the queue's next step, a closing step, or a caller's) runs on.
    if (serial != FTransactionSerial)
        return;
    // With a queue still running the state belongs to its next step, so Idle is set only when no
    // queue is left.
    if (!FSimpleCmdListProcessing)
        SetCommandEngineState(cmest_Idle);
    if (Alive(token) && serial == FTransactionSerial)
        AutoClosePortAfterSend();
}

// Either repeats the frame or gives the command up. Idle and IdleNextCmd afterwards mean that it
// was given up, and the timer tick reads them that way.
void TCustomComportMUT847::ReSendCommandFrame()
{
    const auto token = LifeToken();
    // With a maximum of 3 the third timeout still repeats and the fourth ends the command. A
    // maximum of 0 gives up after the first wait.
    if (FRetryCount >= FMaxRetryCount) {
        SetCommandEngineState(cmest_Failed);
        FInTransaction = false;
        if (!Alive(token))
            return;
        LogMsg(QStringLiteral("Err"), QStringLiteral("No answer!"));
        if (!Alive(token))
            return;
        // Within a queue no error event is raised for the missing answer. It shows in the step's
        // error code and thereby in the overall result at the end of the queue.
        if (FSimpleCmdListProcessing) {
            // The step counts as unanswered (also one preset as successful), and the queue goes on.
            SetCurrentItemErrorCode(-1);
            SetCommandEngineState(cmest_IdleNextCmd);
        } else {
            SetCommandEngineState(cmest_Idle);
            if (!Alive(token))
                return;
            DoCommandEngineError(csErr_NoAnswerTimeOut);
            if (Alive(token) && IsAtRest())
                AutoClosePortAfterSend();
        }
        return;
    }
    SetCommandEngineState(cmest_Tx);
    if (!Alive(token))
        return;
    ++FRetryCount;
    // Set before the frame is written, so that a command asked for by a handler during the repeat
    // is refused as busy.
    FInTransaction = true;
    FCmdRxBuffer.fill(0);
    FCmdRxCount = 0;
    WriteCommandFrame(QStringLiteral("RETRY"));
}

// Opens the port for a command and returns true only if it was closed before and opened without an
// error. For a port that is already open it returns false, which tells the caller not to claim the
// port as opened by itself.
bool TCustomComportMUT847::TryOpenPort()
{
    if (Connected())
        return false;
    const auto token = LifeToken();
    FImTryOpenPortProgress = true;
    // An open can fail in two ways: Open raises an exception, or DoException is called and sets
    // this mark. Both end in the same flag, which is evaluated below.
    FErrorAtImTryOpenPort = false;
    try {
        Open();
    } catch (const EComPort&) {
        FErrorAtImTryOpenPort = true;
    }
    if (!Alive(token))
        return false;
    const bool result = Connected() && !FErrorAtImTryOpenPort;
    // A port that opened but reported an error on the way is closed again, so the caller finds it
    // closed and does not write to it.
    if (FErrorAtImTryOpenPort) {
        FErrorAtImTryOpenPort = false;
        if (Connected())
            Close();
        if (!Alive(token))
            return false;
        DoCommandEngineError(csErr_ImTryOpenPortButErrorAtOpen);
        if (!Alive(token))
            return false;
    }
    FImTryOpenPortProgress = false;
    FErrorAtImTryOpenPort = false;
    return result;
}

// Closes the channel after a command if that is configured, and not while a frame is on its way or
// a queue still has steps to run.
void TCustomComportMUT847::AutoClosePortAfterSend()
{
    if (UsesBLELink()) {
        // The link follows its own setting and is closed even if it was not opened for this
        // command. It stays open while a frame is waiting for the connection.
        if (FBluetoothBLSettings->ClosePortAfterFinishCmd() && !FInTransaction && !FSendDataBytesAfterConnectOn
            && (!FSimpleCmdListProcessing || IsCommandListFinished()))
            CloseBLEConnection(false);
        return;
    }
    // USB serial and Bluetooth serial operation have separate options for the automatic close.
    const bool usbSerial = CommunicationMode() == muqCommMode_USBSerialPort;
    const bool wanted = (usbSerial && FCommandSendSettings.Contains(CmdSendSet_ClosePortAutoAfterSendFinish))
                        || (!usbSerial && FCommandSendSettings.Contains(CmdSendSet_BTClosePortAutoAfterSendFinish));
    if (wanted && FImOpenedThePort && Connected() && !FInTransaction
        && (!FSimpleCmdListProcessing || IsCommandListFinished()))
        Close();
}

// ---------------------------------------------------------------------------------------------------------
// The command queue

void TCustomComportMUT847::ClearCommandList()
{
    FSimpleCmdItemsList->Clear();
    FSimpleCmdCmdIndex = -1;
    FSimpleCmdListProcessing = false;
    // Methods further up the stack that walked the old queue compare this number and stop, instead
    // of going on with items that no longer exist.
    ++FCommandListGeneration;
}

// Empties the queue and returns it for filling. The list belongs to the port. Any running queue is
// dropped without an end event, so callers check first that the port is not busy.
TSimpleCmdItems* TCustomComportMUT847::NewCommandList()
{
    ClearCommandList();
    return FSimpleCmdItemsList.get();
}

// Starts the filled queue with item 0, without a processing event for that first step. Returns
// false if a queue is running, the list is empty or the port is not Idle.
bool TCustomComportMUT847::StartCommandList()
{
    if (FSimpleCmdListProcessing || FSimpleCmdItemsList->Count() == 0 || FCommandEngineState != cmest_Idle)
        return false;
    const auto token = LifeToken();
    const unsigned generation = ++FCommandListGeneration;
    FSimpleCmdCmdIndex = 0;
    FSimpleCmdListProcessing = true;
    const bool started = ExecuteCommandItem(FSimpleCmdItemsList->GetItem(0));
    // The first step may already have ended the queue (a failed send runs the closing steps at once).
    if (!Alive(token) || generation != FCommandListGeneration)
        return started;
    if (!started) {
        // The items stay in the list after a failed start; the next NewCommandList removes them.
        FSimpleCmdListProcessing = false;
        return false;
    }
    // Raised after the first step was started, and left out if that step already ended the queue.
    if (FSimpleCmdListProcessing)
        DoCommandListStartProcess(FSimpleCmdItemsList->Count());
    return started;
}

// Runs one step and returns whether something was started. A command step sends through its own
// function or, without one, by number. A control step sends nothing itself and only decides where
// the queue goes on.
bool TCustomComportMUT847::ExecuteCommandItem(TSimpleCmdItem* Item)
{
    if (!Item)
        return false;
    const auto token = LifeToken();
    const unsigned generation = FCommandListGeneration;
    auto sendItself = [this](TSimpleCmdItem* item) {
        // Only the low byte is sent as the command number, so an item number of 0x0112 goes out as
        // 0x12.
        const Byte cmd = static_cast<Byte>(item->CmdNum() & 0xFF);
        const Integer param = item->QueryPValue();
        return FCommandEngine->SendCmd(cmd, param);
    };
    switch (Item->ItemType()) {
    case SCmdIt_QueryFnc: return Item->QueryFnc() ? Item->ExecuteQueryFnc() : sendItself(Item);
    case SCmdIt_ControlFnc: {
        if (!Item->ControlFnc())
            return false;
        // 0 goes on with the next step, 1 leaves the next step out, and any other value returns
        // false, which makes the caller finish the queue.
        const Integer decision = Item->ExecuteControlFnc();
        if (!Alive(token) || generation != FCommandListGeneration)
            return false;
        if (decision == 0)
            return StepNextCommand();
        if (decision == 1)
            return SkipNextCommand();
        return false;
    }
    case SCmdIt_EndFnc:
        if (Item->ControlFnc()) {
            // For a closing step 0 sends its command and 1 passes on to the closing step after it.
            // Any other value starts nothing.
            const Integer decision = Item->ExecuteControlFnc();
            if (!Alive(token) || generation != FCommandListGeneration)
                return false;
            if (decision == 0) {
                // Counts as started whatever the send gave.
                if (Item->QueryFnc())
                    Item->ExecuteQueryFnc();
                else
                    sendItself(Item);
                return true;
            }
            if (decision == 1)
                return StepToEndCommand();
            return false;
        }
        // Without a control function the end function is the whole step. The value NoEndFnc says
        // that there was nothing to run.
        return Item->EndFnc() && Item->ExecuteEndFnc() != TSimpleCmdItem::NoEndFnc;
    }
    return false;
}

bool TCustomComportMUT847::ExecuteEndItem(TSimpleCmdItem* Item)
{
    return Item && Item->ItemType() == SCmdIt_EndFnc && ExecuteCommandItem(Item);
}

// Moves the queue to an item and runs it, provided that its kind matches. Normal stepping thus
// stops at the first closing step and returns false, and the caller then leaves the closing steps
// to FinishCommandList.
bool TCustomComportMUT847::StepToItem(int Index, bool EndStep)
{
    if (!FSimpleCmdListProcessing)
        return false;
    TSimpleCmdItem* item = FSimpleCmdItemsList->GetItem(Index);
    if (!item || (item->ItemType() == SCmdIt_EndFnc) != EndStep)
        return false;
    const auto token = LifeToken();
    const unsigned generation = FCommandListGeneration;
    // The index is set before the event, so a handler that asks for the state already sees the new
    // step.
    FSimpleCmdCmdIndex = Index;
    DoCommandListProcessing(Index);
    if (!Alive(token) || generation != FCommandListGeneration || !FSimpleCmdListProcessing)
        return false;
    // The item is fetched again because the handler had a chance to change the list.
    return ExecuteCommandItem(FSimpleCmdItemsList->GetItem(Index));
}

bool TCustomComportMUT847::StepNextCommand()
{
    return StepToItem(FSimpleCmdCmdIndex + 1, false);
}

bool TCustomComportMUT847::StepToEndCommand()
{
    return StepToItem(FSimpleCmdCmdIndex + 1, true);
}

// Leaves out one item: from step 2 it goes to step 4. If that index is past the end or holds a
// closing step, the result is false and the queue is finished.
bool TCustomComportMUT847::SkipNextCommand()
{
    return StepToItem(FSimpleCmdCmdIndex + 2, false);
}

// An empty list and an index of 0 or below count as finished, as does one beyond the count. In
// between, the last item decides: with four items and index 2, the answer is whether item 3 has
// run.
bool TCustomComportMUT847::IsCommandListFinished() const
{
    const int count = FSimpleCmdItemsList->Count();
    if (FSimpleCmdCmdIndex <= 0 || count == 0 || FSimpleCmdCmdIndex > count)
        return true;
    return FSimpleCmdCmdIndex < count && FSimpleCmdItemsList->LastItem()->Executed();
}

// Covers the times in which a command will still end by itself: a DTR hold, the wait for an answer
// or for its rest, and a frame that waits for the Bluetooth LE connection.
bool TCustomComportMUT847::CommandUnderWay() const
{
    if (FInTransaction || FDTRStep != cmdtr_None || FSendDataBytesAfterConnectOn)
        return true;
    switch (FCommandEngineState) {
    case cmest_Tx:
    case cmest_Wait:
    case cmest_Rx:
    case cmset_WaitBTFound:
    case cmest_WaitSwitchToBTSerialCommMode:
    case cmest_WaitConnectTo: return true;
    default: return false;
    }
}

// Ending a queue: the closing steps not yet run run in turn. When one of them sent a command while later items
// are still unrun, the queue only stops: that command completes on its own, without the end event. A closing
// step that started nothing leaves the next its turn. Otherwise the queue stops, is cleared and the port
// returns to idle, and only then is OnCommandListProcessEnd raised, so that its handler finds the port free for
// the next procedure.
void TCustomComportMUT847::FinishCommandList()
{
    if (!FSimpleCmdListProcessing)
        return;
    const auto token = LifeToken();
    const unsigned generation = FCommandListGeneration;
    TSimpleCmdItems* list = FSimpleCmdItemsList.get();
    bool started = false;
    // The first closing step not yet run: a closing step whose own command failed at once finishes the queue again
    // from inside, and must not run a second time.
    for (int index = std::max<Integer>(FSimpleCmdCmdIndex, 0); !started && index < list->Count(); ++index) {
        TSimpleCmdItem* item = list->GetItem(index);
        if (item->ItemType() != SCmdIt_EndFnc || item->Executed())
            continue;
        // The index follows the closing steps, so that a nested call caused by a failing step goes
        // on from here and an error code lands on the right item.
        FSimpleCmdCmdIndex = index;
        // After a failed or refused answer the port may still stand in a between-commands state; a closing step
        // that sends must find it ready.
        if (item->ControlFnc()
            && (FCommandEngineState == cmest_Ready || FCommandEngineState == cmest_Failed
                || FCommandEngineState == cmest_TimeOut)
            && !FInTransaction) {
            // The engine's frames are accepted only in Idle and IdleNextCmd, so a step that sends
            // would otherwise be refused as busy.
            SetCommandEngineState(cmest_IdleNextCmd);
            if (!Alive(token) || generation != FCommandListGeneration || !FSimpleCmdListProcessing)
                return;
        }
        started = ExecuteEndItem(item);
        if (!Alive(token) || generation != FCommandListGeneration || !FSimpleCmdListProcessing)
            return;
        // A closing step that only ran its function, or whose command went nowhere, holds nothing open.
        if (started && !IsCommandListFinished() && !CommandUnderWay())
            started = false;
    }
    // No closing step holds the queue open, so the index is moved past the last item.
    if (FSimpleCmdCmdIndex < list->Count() && !started)
        FSimpleCmdCmdIndex = list->Count();
    if (started && !IsCommandListFinished()) {
        // The command sent by the closing step is still running. Without the processing flag its
        // answer is handled like that of a single command, and the state returns to Idle after it.
        FSimpleCmdListProcessing = false;
        PortCameToRest();
        return;
    }
    FSimpleCmdListProcessing = false;
    // The result is read before the list is cleared, because the error codes live in its items.
    const bool allSuccessed = list->IsAllItemExecuteSuccessed();
    // Clearing also raises the generation, so callers further up that were still stepping through
    // this queue stop.
    ClearCommandList();
    // A closing step's command that is still under way completes on its own.
    if (!CommandUnderWay()) {
        SetCommandEngineState(cmest_Idle);
        if (!Alive(token))
            return;
        PortCameToRest();
    }
    // The last action on purpose: the handler may start the next queue or destroy the port, and
    // nothing after it touches either.
    DoCommandListProcessEnd(allSuccessed);
}

void TCustomComportMUT847::ContinueCommandList()
{
    if (!FSimpleCmdListProcessing)
        return;
    const auto token = LifeToken();
    const unsigned generation = FCommandListGeneration;
    // The next step's frame is accepted only in Idle or IdleNextCmd. IdleNextCmd is used here
    // because Idle would restore the user's line settings between two commands.
    SetCommandEngineState(cmest_IdleNextCmd);
    if (!Alive(token) || generation != FCommandListGeneration || !FSimpleCmdListProcessing)
        return;
    if (!StepNextCommand() && Alive(token) && generation == FCommandListGeneration && FSimpleCmdListProcessing)
        FinishCommandList();
}

void TCustomComportMUT847::SetCurrentItemErrorCode(Integer Value)
{
    if (!FSimpleCmdListProcessing)
        return;
    // Without a running queue there is no step to mark, and a single command reports through the
    // events alone.
    if (TSimpleCmdItem* item = FSimpleCmdItemsList->GetItem(FSimpleCmdCmdIndex))
        item->SetErrorCode(Value);
}

void TCustomComportMUT847::DoCommandListStartProcess(int Count)
{
    RaiseEvent(&TMUT847EventLink::OnCommandListStartProcess, &TCustomComportMUT847::OnCommandListStartProcess, Count);
}

void TCustomComportMUT847::DoCommandListProcessing(int Index)
{
    RaiseEvent(&TMUT847EventLink::OnCommandListProcessing, &TCustomComportMUT847::OnCommandListProcessing, Index);
}

void TCustomComportMUT847::DoCommandListProcessEnd(bool AllSuccessed)
{
    RaiseEvent(&TMUT847EventLink::OnCommandListProcessEnd, &TCustomComportMUT847::OnCommandListProcessEnd,
               AllSuccessed);
}

// ---------------------------------------------------------------------------------------------------------
// Queued procedures

void TCustomComportMUT847::SendReadFwVerAndStatusCmdToModem()
{
    // Asked before the queue is renewed, since NewCommandList would wipe out a queue that is still
    // running.
    if (IsDeviceBusy()) {
        DoCommandEngineError(csErr_DeviceBusy);
        return;
    }
    // The queue has six items: version, status, control, name, control, type. If the module lacks
    // the new commands, control item 2 skips to item 4 and that one skips to 6, which does not
    // exist, so the queue ends.
    TSimpleCmdItems* list = NewCommandList();
    // Evaluated when the control step runs, after the version and status steps, and not when the
    // queue is built.
    auto skipUnlessNewModuleCommands = [this]() -> Integer { return IsBLEModulNewCmdType() ? 0 : 1; };
    list->AddNewCmdItem(TMUT847CommandEngine::cmdReadFWVersion,
                        [this] { return FCommandEngine->SendCMDReadFWVersion(); });
    list->AddNewCmdItem(TMUT847CommandEngine::cmdReadStatus, [this] { return FCommandEngine->SendCMDGetStatus(); });
    list->AddNewControlItem(0, skipUnlessNewModuleCommands);
    // The module's name and type count as read when they are skipped.
    list->AddNewCmdItem(TMUT847CommandEngine::cmdGetBTName, [this] { return FCommandEngine->SendCMDGetBTModuleName(); })
        ->SetErrorCode(0);
    list->AddNewControlItem(0, skipUnlessNewModuleCommands);
    list->AddNewCmdItem(TMUT847CommandEngine::cmdGetBTType, [this] { return FCommandEngine->SendCMDGetBTModuleType(); })
        ->SetErrorCode(0);
    const auto token = LifeToken();
    if (!StartCommandList() && Alive(token))
        DoCommandEngineError(csErr_SendDataNotSuccessfull);
}

void TCustomComportMUT847::SendAllSettingsWithBTMASettingsToModem()
{
    if (IsDeviceBusy()) {
        DoCommandEngineError(csErr_DeviceBusy);
        return;
    }
    // The module's name is written only when a module is present, its settings have changed and
    // the modem is reached over USB serial. This is decided once, while the queue is built.
    const bool sendModuleName = IsBluetoothModulPresent() && FCommandEngine->BTModulAdditionalSettings()->IsChanged()
                                && CommunicationMode() == muqCommMode_USBSerialPort;
    TSimpleCmdItems* list = NewCommandList();
    list->AddNewCmdItem(0, [this] { return FCommandEngine->SendCompleteConfigSettings(AdditionalConfigSettings()); });
    if (sendModuleName)
        list->AddNewCmdItem(TMUT847CommandEngine::cmdSetBTName,
                            [this] { return FCommandEngine->SendCMDSetBTModuleName(); });
    StartCommandList();
}

// ---------------------------------------------------------------------------------------------------------
// Commands

void TCustomComportMUT847::SendCmd(Byte aCmdNum, Integer aCmdParam0)
{
    if (IsDeviceBusy()) {
        DoCommandEngineError(csErr_DeviceBusy);
        return;
    }
    const auto token = LifeToken();
    // A false result does not by itself mean silence: a frame that was handed over and failed has
    // reported its own error. The error below is for a command that never became a frame, which
    // shows in the port still being idle and outside command mode.
    if (!FCommandEngine->SendCmd(aCmdNum, aCmdParam0) && Alive(token) && FCommandEngineState == cmest_Idle
        && !FCommandModeActiveProgress)
        // Nothing was handed over: tell the caller, who would otherwise wait for an answer in vain.
        DoCommandEngineError(TMUT847CommandEngine::IsKnownCmd(aCmdNum) ? csErr_ThisCmdNotImplementedThisCommMode
                                                                       : csErr_UnknowCommand);
}

void TCustomComportMUT847::SendResetCmdToModem()
{
    // Refused when commands go through Bluetooth, and the caller is told so by an error event.
    if (FCommandEngine->SendCommandThroughBluetooth()) {
        DoCommandEngineError(csErr_ThisCmdNotImplementedThisCommMode);
        return;
    }
    if (CanHandOverFrame())
        FCommandEngine->SendCMDResetDevice();
}

void TCustomComportMUT847::SendReadFwVersionCmdToModem()
{
    // The port is asked before the engine builds a frame, so a busy port is reported without the
    // engine's record of the awaited command being disturbed.
    if (CanHandOverFrame())
        FCommandEngine->SendCMDReadFWVersion();
}

void TCustomComportMUT847::SendReadStatusCmdToModem()
{
    if (CanHandOverFrame())
        FCommandEngine->SendCMDGetStatus();
}

void TCustomComportMUT847::SendAllAdditionalConfigSettingsToModem()
{
    SendAdditionalConfigSettings();
}

void TCustomComportMUT847::SendAdditionalConfigSettings()
{
    // The field is used directly. Going through AdditionalConfigSettings would first overwrite the
    // caller's changes with the engine's values while connected, and the old configuration would
    // be sent.
    if (CanHandOverFrame())
        FCommandEngine->SendCompleteConfigSettings(FAdditionalConfigSettings.get());
}

void TCustomComportMUT847::AdditionalConfigSettingsChanged()
{
    // With this option any change sends the complete configuration, not just the changed value.
    if (FCommandSendSettings.Contains(CmdSendSet_SendImmediately))
        SendAdditionalConfigSettings();
}

// Shared path of the commands that alter one configuration value. When the engine is not idle it
// returns without an event. Exactly one of two ways sends: the change notification if
// CmdSendSet_SendImmediately is set, or the explicit call below if it is not.
void TCustomComportMUT847::ChangeConfigAndSend(const std::function<void(TMUT847CmdEConfigSettings*)>& Change)
{
    if (!IsCommandEngineIdle())
        return;
    const auto token = LifeToken();
    // With CmdSendSet_SendImmediately a real change sends itself.
    Change(AdditionalConfigSettings());
    if (Alive(token) && !FCommandSendSettings.Contains(CmdSendSet_SendImmediately))
        SendAdditionalConfigSettings();
}

void TCustomComportMUT847::SendRSOnCmdToModem()
{
    ChangeConfigAndSend([](TMUT847CmdEConfigSettings* s) { s->SetLPRSSettings(muqLPRSMode_RSOnlyOn); });
}

void TCustomComportMUT847::SendLPAndRSOnCmdToModem()
{
    ChangeConfigAndSend([](TMUT847CmdEConfigSettings* s) { s->SetLPRSSettings(muqLPRSMode_LoopPowerOnRSOn); });
}

void TCustomComportMUT847::SendRSOffCmdToModem()
{
    ChangeConfigAndSend([](TMUT847CmdEConfigSettings* s) { s->SetLPRSSettings(muqLPRSMode_RSOnlyOff); });
}

void TCustomComportMUT847::SendLPAndRSOffCmdToModem()
{
    ChangeConfigAndSend([](TMUT847CmdEConfigSettings* s) { s->SetLPRSSettings(muqLPRSMode_LoopPowerOffRSOff); });
}

void TCustomComportMUT847::SendLPOffCmdToModem()
{
    ChangeConfigAndSend([](TMUT847CmdEConfigSettings* s) {
        // One value holds both settings, so the new one depends on the old: from
        // muqLPRSMode_LoopPowerOnRSOn it goes to muqLPRSMode_RSOnlyOn, and from any other value to
        // muqLPRSMode_LoopPowerOffRSOff.
        s->SetLPRSSettings(s->LPRSSettings() == muqLPRSMode_LoopPowerOnRSOn ? muqLPRSMode_RSOnlyOn
                                                                            : muqLPRSMode_LoopPowerOffRSOff);
    });
}

void TCustomComportMUT847::SendOperatingModeServIntfCmdToModem()
{
    ChangeConfigAndSend([](TMUT847CmdEConfigSettings* s) { s->SetOperatingMode(muqMMode_ServiceIntf); });
}

void TCustomComportMUT847::SendOperatingModeHARTCmdToModem()
{
    ChangeConfigAndSend([](TMUT847CmdEConfigSettings* s) { s->SetOperatingMode(muqMMode_HART); });
}

void TCustomComportMUT847::SendSetServiceIntfBaudCmdToModem(TMUT847SerIntfBaud aServIntfBaud)
{
    // Capturing the argument by reference works because ChangeConfigAndSend runs the function
    // before it returns.
    ChangeConfigAndSend([&](TMUT847CmdEConfigSettings* s) { s->SetServiceInterfaceBaudSettings(aServIntfBaud); });
}

void TCustomComportMUT847::SendBTModulOnCmdToModem()
{
    ChangeConfigAndSend([](TMUT847CmdEConfigSettings* s) { s->SetBluetoothModuleMode(muqBTMode_On); });
}

void TCustomComportMUT847::SendBTModulOffCmdToModem()
{
    ChangeConfigAndSend([](TMUT847CmdEConfigSettings* s) { s->SetBluetoothModuleMode(muqBTMode_Off); });
}

// Gate for the commands that concern the Bluetooth module: they need a module that is present and
// a modem on USB serial. It also reports a refusal: Bluetooth serial mode gives
// csErr_ThisCmdNotImplementedThisCommMode, a missing module csErr_NotCompatibleDevice. An engine
// that is not idle is turned away without an event.
bool TCustomComportMUT847::ModuleCommandAllowed()
{
    if (!IsCommandEngineIdle())
        return false;
    if (IsBluetoothModulPresent() && CommunicationMode() == muqCommMode_USBSerialPort)
        return CanHandOverFrame();
    DoCommandEngineError(CommunicationMode() == muqCommMode_BTSerialPort ? csErr_ThisCmdNotImplementedThisCommMode
                                                                         : csErr_NotCompatibleDevice);
    return false;
}

void TCustomComportMUT847::SendBTModulSetAdditionalNameCmdToModem(const QString& aBTMAdditionalName)
{
    if (ModuleCommandAllowed())
        FCommandEngine->SendCMDSetBTModuleName(aBTMAdditionalName);
}

void TCustomComportMUT847::SendBTModuleSetPSWCmdToModem(const QString& aBTMPSW)
{
    if (ModuleCommandAllowed())
        FCommandEngine->SendCMDSetBTModulePSW(aBTMPSW);
}

void TCustomComportMUT847::SendBTModulGetAdditionalNameCmdToModem()
{
    if (ModuleCommandAllowed())
        FCommandEngine->SendCMDGetBTModuleName();
}

void TCustomComportMUT847::SendBTModulGetPSWCmdToModem()
{
    if (ModuleCommandAllowed())
        FCommandEngine->SendCMDGetBTModulePSW();
}

void TCustomComportMUT847::SendBTModuleGetModulTypeCmdToModem()
{
    if (ModuleCommandAllowed())
        FCommandEngine->SendCMDGetBTModuleType();
}

void TCustomComportMUT847::SendTurnOffCmdToModem()
{
    if (IsCommandEngineIdle())
        FCommandEngine->SendCMDModemTurnOff();
}

// ---------------------------------------------------------------------------------------------------------
// DTR blinking

void TCustomComportMUT847::FlashingDTR(Integer aFlashingCount, Integer aFlashingDelayTimeInMSec)
{
    // Blinking works on the serial port's DTR line, so it is not offered when the modem is reached
    // through Bluetooth.
    if (SendCommandThroughBluetooth())
        return;
    if (aFlashingCount == 0) {
        StopFlashing();
        return;
    }
    const auto token = LifeToken();
    bool openedHere = false;
    if (!Connected() && FCommandSendSettings.Contains(CmdSendSet_OpenPortAutoIfNotOpen) && !FFlashingEnabled) {
        Open();
        if (!Alive(token))
            return;
        openedHere = Connected();
        // Remembered so that StopFlashing closes the port again when the blinking ends.
        FFlashingImOpenThePort = openedHere;
    }
    if (aFlashingDelayTimeInMSec > 0 && !FFlashingEnabled && FCommandEngineState == cmest_Idle
        && !FCommandModeActiveProgress && Connected()) {
        FFlashingTimer->SetInterval(static_cast<Cardinal>(aFlashingDelayTimeInMSec));
        // Each blink takes two ticks, one on and one off. For 3 blinks the counter starts at 6: it
        // falls to 5 (on), 4 (off), 3 (on), 2 (off) and 1 (on), and the tick that reaches 0 stops.
        // A negative count becomes -1 and blinks until stopped.
        FFlashingCount = aFlashingCount < 0 ? -1 : 2 * aFlashingCount;
        FFlashingStateOn = false;
        SetDTR(false);
        FFlashingEnabled = true;
        FFlashingTimer->SetEnabled(true);
    } else if (openedHere) {
        // Blinking did not start: a port opened only for it is closed again.
        FFlashingImOpenThePort = false;
        Close();
    }
}

// Blinks on a named port. If the conditions for changing the port are not met, the name is passed
// over and the call goes on to the other overload, which makes its own checks.
void TCustomComportMUT847::FlashingDTR(const QString& aPortName, Integer aFlashingCount,
                                       Integer aFlashingDelayTimeInMSec)
{
    if (!aPortName.isEmpty() && FCommandEngineState == cmest_Idle && !FCommandModeActiveProgress && !FFlashingEnabled
        && !SendCommandThroughBluetooth()) {
        // The former name is kept only if the port was open under another one, and StopFlashing
        // then goes back to it. A port that was closed keeps the new name.
        FFlashingPortName = Connected() && Port() != aPortName ? Port() : QString();
        const auto token = LifeToken();
        SetPort(aPortName);
        if (!Alive(token))
            return;
    }
    FlashingDTR(aFlashingCount, aFlashingDelayTimeInMSec);
}

// Puts DTR, the open state and the port name back as they were before the blinking. During a
// command only the timer and the flag are switched off, because DTR and the port then belong to
// the command.
void TCustomComportMUT847::StopFlashing()
{
    FFlashingTimer->SetEnabled(false);
    const auto token = LifeToken();
    if (FCommandEngineState == cmest_Idle && !FCommandModeActiveProgress && Connected() && FFlashingEnabled) {
        // Cleared before the port is closed and renamed, so a handler of those steps that calls
        // this method again does not undo everything a second time.
        FFlashingEnabled = false;
        // The resting level is low, except on a port whose DTR must not be changed, where it goes
        // back up.
        SetDTR(FDTRChangeDisabled);
        if (FFlashingImOpenThePort) {
            FFlashingImOpenThePort = false;
            Close();
            if (!Alive(token))
                return;
        }
        if (!FFlashingPortName.isEmpty()) {
            // The name is taken out of the field before SetPort runs, so it cannot be restored
            // twice.
            const QString name = std::exchange(FFlashingPortName, QString());
            SetPort(name);
            if (!Alive(token))
                return;
        }
    }
    FFlashingEnabled = false;
}

void TCustomComportMUT847::FlashingTimerTick()
{
    // A command or a closed port ends the ticks here without touching DTR.
    if (FCommandEngineState != cmest_Idle || FCommandModeActiveProgress || !Connected() || !FFlashingEnabled) {
        FFlashingTimer->SetEnabled(false);
        return;
    }
    // The value -1 is not counted down, which makes the blinking endless.
    if (FFlashingCount > 0)
        --FFlashingCount;
    if (FFlashingCount > 0 || FFlashingCount == -1) {
        FFlashingStateOn = !FFlashingStateOn;
        SetDTR(FFlashingStateOn);
    } else {
        StopFlashing();
    }
}

// ---------------------------------------------------------------------------------------------------------
// Identity and properties

QString TCustomComportMUT847::DescribeCommandState() const
{
    // Indexed by the state's number, so the names must stand in the order in which
    // TCommandEngineState declares its values. A new state needs an entry at its place here.
    static const char* const states[] = {"Idle", "Tx", "Wait", "Rx", "Ready", "TimeOut", "Failed", "IdleNextCmd",
                                         "WaitBTFound", "WaitSwitchToBTSerialCommMode", "WaitConnectTo"};
    QStringList parts;
    parts << QStringLiteral("command state %1%2")
                 .arg(QLatin1String(states[FCommandEngineState]),
                      FCommandModeActiveProgress ? QStringLiteral(" (command mode)") : QString());
    if (FCommandEngine)
        parts << QStringLiteral("command %1 sent, repeat %2 of %3")
                     .arg(FCommandEngine->LastTransmittedCmdNum())
                     .arg(FRetryCount)
                     .arg(FMaxRetryCount);
    if (FDTRStep != cmdtr_None)
        parts << (FDTRStep == cmdtr_BeforeFrame ? QStringLiteral("DTR up before the frame")
                                                : QStringLiteral("DTR up after the frame"));
    if (FInTransaction)
        parts << QStringLiteral("frame on its way");
    parts << QStringLiteral("%1 answer bytes").arg(FCmdRxCount);
    if (FSimpleCmdListProcessing)
        parts << QStringLiteral("queue at step %1 of %2").arg(FSimpleCmdCmdIndex).arg(FSimpleCmdItemsList->Count());
    if (FCommandTimeOutTimer && FCommandTimeOutTimer->Enabled())
        parts << QStringLiteral("command timer runs (%1 ms)").arg(FCommandTimeOutTimer->Interval());
    // The temporary port is of the same kind and describes itself, nested within this text.
    if (FTempMUQPort)
        parts << QStringLiteral("temporary port %1: %2").arg(FTempMUQPort->Port(), FTempMUQPort->DescribeCommandState());
    if (FLastCommandSendErrorState != csErr_NoErrorCmdSuccessfull)
        parts << QStringLiteral("last error %1").arg(int(FLastCommandSendErrorState));
    return QStringLiteral("modem port %1 (%2): %3")
        .arg(Port().isEmpty() ? QStringLiteral("-") : Port(),
             Connected() ? QStringLiteral("open") : QStringLiteral("closed"), parts.join(QStringLiteral(", ")));
}

void TCustomComportMUT847::SetDevDescription(const QString& aDevDescription)
{
    if (FDevDescription != aDevDescription)
        FDevDescription = aDevDescription;
}

void TCustomComportMUT847::SetDevSerialNumber(const QString& aDevSerialNumber)
{
    if (FDevSerialNumber != aDevSerialNumber)
        FDevSerialNumber = aDevSerialNumber;
}

void TCustomComportMUT847::SetDevSubTypeID(Integer aDevSubTypeID)
{
    // An unchanged ID returns early, so setting it again does not disturb the communication mode.
    if (aDevSubTypeID == FDevSubTypeID)
        return;
    FDevSubTypeID = aDevSubTypeID;
    // Compared below to see whether this change has turned the engine to Bluetooth.
    const bool throughBluetoothBefore = FCommandEngine->SendCommandThroughBluetooth();
    if (aDevSubTypeID == SubTypeBTSerial) {
        FCommandEngine->SetCommunicationModeState(muqCommMode_BTSerialPort);
    } else if (aDevSubTypeID == SubTypeBLE) {
        // Telling the port that it has a Bluetooth LE module does not by itself change the
        // channel. The mode follows only if commands already go through Bluetooth.
        if (SendCommandThroughBluetooth())
            FCommandEngine->SetCommunicationModeState(muqCommMode_BTSerialPort);
    } else if (!SendCommandThroughBluetooth()) {
        FCommandEngine->SetCommunicationModeState(muqCommMode_USBSerialPort);
    }
    // SetPort names only the command set of the channel mode it finds. A port named first and then told it
    // is the modem's Bluetooth serial port gives that name to the Bluetooth set as well; otherwise the first
    // command would move the port to whatever name that set held (none at first).
    if (!throughBluetoothBefore && FCommandEngine->SendCommandThroughBluetooth() && !IsBLEModulType()
        && !FActiveSavedOldComPortSettings && !FCommandModeActiveProgress)
        FCommandEngineBTComPortSettings->SetPort(Port());
}

// Makes the engine forget what it learned from the modem while the channel settings stay. Returns
// false and changes nothing while a command, a search or a temporary port is active.
bool TCustomComportMUT847::ForgetModemIdentity()
{
    if (!FCommandEngine || IsDeviceBusy() || FInTransaction || FindBTModulProgressing()
        || FTempMUQPortState != TMUQst_Idle)
        return false;
    // The reset covers the whole engine, so the two values that describe how the modem is reached
    // are saved before it and put back after it.
    const TMUT847CommunicationMode mode = FCommandEngine->CommunicationMode();
    const bool throughBluetooth = FCommandEngine->SendCommandThroughBluetooth();
    FCommandEngine->ResetEngine();
    FCommandEngine->SetCommunicationModeState(mode);
    FCommandEngine->SetSendCommandThroughBluetooth(throughBluetooth);
    return true;
}

bool TCustomComportMUT847::IsBluetoothModulPresent() const
{
    // Bit 0 of the status is clear when the module is present: status 0x02 means present, 0x03
    // means absent. A status not read yet may be zero as well, so a known firmware version is
    // required too.
    return FCommandEngine && (FCommandEngine->ErrorAndStatus().Status & 0x01) == 0
           && FCommandEngine->FWVersion().MajorVer != 0;
}

bool TCustomComportMUT847::IsShouldBeBluetoothModule() const
{
    // Judged by the device's subtype alone, without anything read from the modem.
    // IsBluetoothModulPresent answers from what the modem reported.
    return FDevSubTypeID == 2 || FDevSubTypeID == 4 || FDevSubTypeID == SubTypeBTSerial || FDevSubTypeID == SubTypeBLE;
}

bool TCustomComportMUT847::IsServiceProgIntfImplemented() const
{
    return FDevSubTypeID == 3 || FDevSubTypeID == 4;
}

bool TCustomComportMUT847::IsBLEModulType() const
{
    // The second condition means that the answer can change once the firmware version has been
    // read. With it change the choice of route in UsesBLELink and the place where SetPort stores a
    // name.
    return FDevSubTypeID == SubTypeBLE || (FCommandEngine && FCommandEngine->FWVersionInDec() >= 71);
}

bool TCustomComportMUT847::IsBLModulOn()
{
    // Reads through AdditionalConfigSettings, which may refresh the local copy, and therefore the
    // method is not const.
    return AdditionalConfigSettings()->BluetoothModuleMode() == muqBTMode_On;
}

bool TCustomComportMUT847::IsBLEModulNewCmdType() const
{
    return FCommandEngine && FCommandEngine->IsBLEModulNewCmdType();
}

QString TCustomComportMUT847::FWVersionInStr() const
{
    // A version of zero means that none has been read. Otherwise major 2 and minor 5 give "2.5".
    if (!FCommandEngine || FCommandEngine->FWVersion().VersionW() == 0)
        return QStringLiteral("??");
    return Format(QStringLiteral("%d.%d"),
                  {int(FCommandEngine->FWVersion().MajorVer), int(FCommandEngine->FWVersion().MinorVer)});
}

TMUT847FWVersion TCustomComportMUT847::FWVersion() const
{
    return FCommandEngine ? FCommandEngine->FWVersion() : TMUT847FWVersion{};
}

TCommandEngineErrStatus TCustomComportMUT847::ErrorAndStatus() const
{
    return FCommandEngine ? FCommandEngine->ErrorAndStatus() : TCommandEngineErrStatus{};
}

TMUT847CommunicationMode TCustomComportMUT847::CommunicationMode() const
{
    return FCommandEngine ? FCommandEngine->CommunicationMode() : muqCommMode_USBSerialPort;
}

Integer TCustomComportMUT847::LastReceivedCMD() const
{
    // -1 stands for no engine and cannot be mistaken for a command number, which is a byte.
    return FCommandEngine ? FCommandEngine->LastReceivedCmdNum() : -1;
}

bool TCustomComportMUT847::ModemTurnedOffSuccesfull()
{
    // Not a plain question: a confirmed turn-off also updates the power state, and the event links
    // hear of it if that is new.
    const bool result = FCommandEngine && FCommandEngine->ModemTurnOffSuccesfulled();
    if (result)
        SetPowerState(MUQPwState_PwShoutdown);
    return result;
}

bool TCustomComportMUT847::ModeBTFindSuccessfull() const
{
    return FCommandEngine && FCommandEngine->FindModemBTSuccessed();
}

bool TCustomComportMUT847::SendCommandThroughBluetooth() const
{
    // Either sign is enough: the engine's own flag or the Bluetooth serial mode. Where the code
    // needs the flag alone, it asks the engine directly.
    return FCommandEngine
           && (FCommandEngine->SendCommandThroughBluetooth()
               || FCommandEngine->CommunicationMode() == muqCommMode_BTSerialPort);
}

void TCustomComportMUT847::SetSendCommandThroughBluetooth(bool Value)
{
    FCommandEngine->SetSendCommandThroughBluetooth(Value);
}

QString TCustomComportMUT847::BluetoothModuleName() const
{
    return IsShouldBeBluetoothModule() ? FCommandEngine->BTModulAdditionalSettings()->BTModulName() : QString();
}

QString TCustomComportMUT847::BluetoothModuleAdditionalName() const
{
    return FCommandEngine->BTModulAdditionalSettings()->BTModulAdditionalName();
}

void TCustomComportMUT847::SetBluetoothModuleAdditionalName(const QString& Value)
{
    FCommandEngine->BTModulAdditionalSettings()->SetBTModulAdditionalName(Value);
}

TMUT847BTModulAdditionalSettings* TCustomComportMUT847::BTModulAdditionalConfigSettings() const
{
    return FCommandEngine->BTModulAdditionalSettings();
}

void TCustomComportMUT847::SetBTModulAdditionalConfigSettings(TMUT847BTModulAdditionalSettings* Value)
{
    if (Value && Value != FCommandEngine->BTModulAdditionalSettings())
        FCommandEngine->BTModulAdditionalSettings()->Assign(Value);
}

TMUT847CmdEConfigSettings* TCustomComportMUT847::AdditionalConfigSettings()
{
    // Reading the property refreshes it: while connected, the engine's configuration replaces the
    // local copy, and local edits not yet sent are lost. BeginUpdate on the settings holds this
    // off until the edits are complete.
    if ((Connected() || IsBLEConnected()) && !HasState(csDesigning) && !FAdditionalConfigSettings->IsUpdating())
        FAdditionalConfigSettings->Assign(FCommandEngine->ConfigSettings());
    return FAdditionalConfigSettings.get();
}

void TCustomComportMUT847::SetAdditionalConfigSettings(TMUT847CmdEConfigSettings* Value)
{
    if (Value && Value != FAdditionalConfigSettings.get())
        FAdditionalConfigSettings->Assign(Value);
}

void TCustomComportMUT847::SetCommandGapTime(Integer Value)
{
    // Zero and negative values are ignored, since an interval of zero would leave the command
    // timer stopped and the command without an end.
    if (Value > 0)
        FGapTime = Value;
}

void TCustomComportMUT847::SetCommandTimeoutTime(Integer Value)
{
    if (Value > 0)
        FTimeOutTime = Value;
}

void TCustomComportMUT847::SetCommandMaxRetryCount(Integer Value)
{
    // Values outside 0 to 10 are ignored and the old one stays. 0 sends a frame once, 10 sends it
    // up to eleven times.
    if (Value >= 0 && Value <= 10)
        FMaxRetryCount = Value;
}

// ---------------------------------------------------------------------------------------------------------
// The Bluetooth LE link

void TCustomComportMUT847::SetForcedBLEMode(bool aEnabled)
{
    // Switching on sets all three conditions of UsesBLELink. Switching off takes back the engine's
    // flag and mode, while the subtype stays at SubTypeBLE. The subtype is assigned directly, so
    // the rules in SetDevSubTypeID do not run.
    if (aEnabled) {
        FDevSubTypeID = SubTypeBLE;
        FCommandEngine->SetSendCommandThroughBluetooth(true);
        FCommandEngine->SetCommunicationModeState(muqCommMode_BTSerialPort);
    } else {
        FCommandEngine->SetSendCommandThroughBluetooth(false);
        FCommandEngine->SetCommunicationModeState(muqCommMode_USBSerialPort);
    }
}

bool TCustomComportMUT847::ForcedBLEMode() const
{
    // Reports the route that is really in use, so it is also true when the three conditions came
    // about in another way than through SetForcedBLEMode.
    return UsesBLELink();
}

TBLEGattLink* TCustomComportMUT847::EnsureBLELink()
{
    // The link is created at the first use and kept for later connections. Its hooks call back
    // into this port, which owns it and releases it in BeforeDestruction.
    if (!FBLELink) {
        TBLEGattLinkHooks hooks;
        hooks.Log = [this](bool error, const QString& msg) {
            LogMsg(error ? QStringLiteral("Err") : QString(), msg);
        };
        hooks.StartConnecting = [this] {
            if (OnBeforeOpen)
                OnBeforeOpen(this);
        };
        hooks.ConnectingEnd = [this](bool connected) { BLEConnectEnd(connected); };
        hooks.Received = [this](const QByteArray& data) { BLECharacteristicRead(data); };
        FBLELink = std::make_unique<TBLEGattLink>(FBluetoothBLSettings, std::move(hooks),
                                                  QStringLiteral("FDiscoveryTimer"), QStringLiteral("ID"));
    }
    return FBLELink.get();
}

bool TCustomComportMUT847::IsBLEConnected() const
{
    return FBLELink && FBLELink->Connected();
}

bool TCustomComportMUT847::OpenBLEConnection(bool aWait)
{
    return EnsureBLELink()->Open(aWait);
}

void TCustomComportMUT847::CloseBLEConnection(bool aWaitDisconnect)
{
    if (!FBLELink)
        return;
    // Runs the event loop once before the close, so handlers may be called from within this
    // method.
    QCoreApplication::processEvents();
    FBLELink->Close(aWaitDisconnect);
}

// Tests whether a frame can go over the link now. A link that is connected but cannot deliver
// answers is closed here, so false may also mean that the connection has just been ended.
bool TCustomComportMUT847::BLELinkUsableForWrite()
{
    if (!FBLELink || !FBLELink->Connected())
        return false;
    if (FBLELink->ReadyToSend())
        return true;
    // Up, but notification cannot be switched on again: the answer would never be heard. The link is closed
    // so that a reconnection sets it up anew.
    LogMsg(QStringLiteral("WARNING"), QStringLiteral("BLE link not usable (notify error), closing it."));
    FBLELink->Close(false);
    return false;
}

// Sends the frame over the link if it is usable. Otherwise, with automatic reconnection on, the
// frame stays in FCmdTxbuffer while the connection is set up, and BLEConnectEnd continues; without
// it the command fails at once.
void TCustomComportMUT847::WriteCommandFrameToBLE(const QString& LogClass)
{
    const auto token = LifeToken();
    if (BLELinkUsableForWrite()) {
        FSendDataBytesAfterConnectOn = false;
        SetCommandEngineState(cmest_Tx);
        FInTransaction = true;
        if (!Alive(token))
            return;
        LogFrame(LogClass, QString(), FCmdTxbuffer.data(), FCmdTxCount, true);
        if (!Alive(token))
            return;
        const bool written = FBLELink->WriteFrame(FCmdTxbuffer.data(), FCmdTxCount);
        // The link reports success or failure for the whole frame, so the count is either complete
        // or zero.
        FLastCmdSendByteCount = written ? FCmdTxCount : 0;
        if (!written) {
            CommandFrameFailed(QStringLiteral("Failed to send bytes of data! Send byte: ")
                               + Format(QStringLiteral("%d/%d"), {0, int(FCmdTxCount)}),
                           csErr_SendDataNotSuccessfull);
            return;
        }
        CommandFrameSent();
        return;
    }
    if (!FBluetoothBLSettings->EnabledAutoReConnect()) {
        CommandFrameFailed(QStringLiteral("BLE not connected!"), csErr_DevicePortNotOpen);
        return;
    }
    // The frame waits for the link, which writes it once it is up.
    FSendDataBytesAfterConnectOn = true;
    // Tells the listeners, and CommandUnderWay, that a command is pending although nothing has
    // been written yet.
    SetCommandEngineState(cmest_WaitConnectTo);
    if (!Alive(token))
        return;
    OpenBLEConnection(false);
    if (!Alive(token))
        return;
    // No attempt runs for the frame (none could start): it goes nowhere.
    if (FSendDataBytesAfterConnectOn && !FBLELink->DiscoveryRunning() && !FBLELink->AttemptRunning())
        CommandFrameFailed(QStringLiteral("BLE not connected!"), csErr_DevicePortNotOpen);
}

// End of a connection attempt. After a failure the waiting command is ended first and then the
// application is told. After a success the application is told first and then the waiting frame is
// sent, if it is still wanted.
void TCustomComportMUT847::BLEConnectEnd(bool aConnected)
{
    const auto token = LifeToken();
    if (aConnected) {
        SetPowerState(MUQPwState_Normal);
    } else {
        if (FSendDataBytesAfterConnectOn) {
            // The frame that waited for the link will not go; the command fails and the caller hears why.
            CommandFrameFailed(QStringLiteral("BLE not connected!"), csErr_DevicePortNotOpen);
        } else if (FCommandEngineState == cmest_WaitConnectTo) {
            StopCommandTimer();
            SetCommandEngineState(cmest_Failed);
            if (Alive(token))
                LogMsg(QStringLiteral("Err"), QStringLiteral("BLE not connected!"));
            if (Alive(token))
                SetCommandEngineState(cmest_Idle);
            if (Alive(token))
                FinishCommandList();
        }
    }
    if (!Alive(token))
        return;
    if (OnOpenedSuccesfull)
        OnOpenedSuccesfull(this, aConnected);
    if (!Alive(token))
        return;
    // The flag is read again here because the handlers above may have ended or replaced the
    // command that was waiting.
    if (aConnected && FSendDataBytesAfterConnectOn && FBluetoothBLSettings->EnabledAutoReConnect())
        SendCommandFrameAfterBLEConnect();
    if (Alive(token))
        FSendDataBytesAfterConnectOn = false;
}

// Sends the frame that waited for the connection. It does not use SendCommandFrame, which accepts
// only Idle and IdleNextCmd while the state here is WaitConnectTo. The result is true only if the
// frame was written and the answer is now awaited.
bool TCustomComportMUT847::SendCommandFrameAfterBLEConnect()
{
    const auto token = LifeToken();
    FSendDataBytesAfterConnectOn = false;
    if (FCommandEngineState == cmest_Tx && FCmdTxCount > 0) {
        LogMsg(QStringLiteral("Err"), QStringLiteral("Device is busy!"));
        if (Alive(token))
            DoCommandEngineError(csErr_DeviceBusy);
        return false;
    }
    if (FCmdTxCount == 0) {
        LogMsg(QStringLiteral("Err"), QStringLiteral("The CmdTxBuffer Count=0!"));
        if (Alive(token))
            DoCommandEngineError(csErr_NoDataFrameToSend);
        return false;
    }
    StopCommandTimer();
    FCmdRxBuffer.fill(0);
    FCmdRxCount = 0;
    FRetryCount = 0;
    WriteCommandFrameToBLE(QStringLiteral("STX"));
    return Alive(token) && FCommandEngineState == cmest_Wait;
}

// Counterpart of CollectAnswerBytes for the link. An answer may come in several notifications,
// which are joined in FCmdRxBuffer; as on the serial line, the gap after the last one leads to
// ProcessAnswer.
void TCustomComportMUT847::BLECharacteristicRead(const QByteArray& Data)
{
    if (!FCommandModeActiveProgress || Data.isEmpty())
        return;
    const auto token = LifeToken();
    StopCommandTimer();
    if (FCommandEngineState == cmest_Wait) {
        SetCommandEngineState(cmest_Rx);
        if (!Alive(token))
            return;
    }
    if (FCommandEngineState != cmest_Rx)
        return;
    // The answer buffer has a fixed size: what does not fit is dropped.
    const int take = std::min<int>(static_cast<int>(Data.size()), CommandBufferSize - FCmdRxCount);
    // With 5 places left, a notification of 20 bytes adds 5 and the other 15 are dropped and
    // logged. A full buffer adds nothing, but the gap still runs, so the answer is evaluated as it
    // stands.
    if (take > 0) {
        std::memcpy(FCmdRxBuffer.data() + FCmdRxCount, Data.constData(), static_cast<size_t>(take));
        FCmdRxCount = static_cast<Word>(FCmdRxCount + take);
    }
    if (take < Data.size())
        LogMsg(QStringLiteral("WARNING"),
               Format(QStringLiteral("Answer too long over BLE: %d byte(s) dropped."), {int(Data.size() - take)}));
    if (!Alive(token))
        return;
    // The gap runs again after every notification, so that an answer of any length ends once they stop.
    StartCommandTimer();
}
