// The serial port of the MUT847 HART modem. For the transport engine it is an ordinary HART serial port;
// on top of that it runs the modem's own command set on the same line. While a modem command runs
// (command mode) the port switches to the command line settings, raises DTR around the command frame,
// collects the modem's answer itself instead of passing the bytes on, and hands the answer to its command
// engine. It also keeps the modem's identity (sub-type, firmware, status), runs several modem commands in a
// row as a command queue, switches the modem between USB-serial and Bluetooth-serial operation, tests
// whether a Bluetooth serial port belongs to the modem, and can blink DTR so that the user can tell which
// modem a port is.
//
// Everything runs on the user-interface thread as a state machine driven by the port's timers and received
// bytes: no operation waits for an answer; results arrive as events.
#pragma once

#include "foundation/BaseEventLink.h"
#include "platform/ComPort.h"
#include "transport/MUT847CommandEngine.h"
#include "transport/SLComportSettings.h"

#include <array>
#include <initializer_list>
#include <memory>
#include <vector>

class QByteArray;
class TBLEGattLink;
class TMUT847BluetoothBLSettings;
class TMyTimer;
class TSimpleCmdItem;
class TSimpleCmdItems;
class TMUT847ComPort;

enum TCommandEngineState {
    cmest_Idle,
    cmest_Tx,
    cmest_Wait,
    cmest_Rx,
    cmest_Ready,
    cmest_TimeOut,
    cmest_Failed,
    cmest_IdleNextCmd,
    cmset_WaitBTFound,
    cmest_WaitSwitchToBTSerialCommMode,
    cmest_WaitConnectTo,
};

enum TCommandSendError {
    csErr_NoErrorCmdSuccessfull,
    csErr_DevicePortNotOpen,
    csErr_DeviceBusy,
    csErr_NoAnswerTimeOut,
    csErr_UnknowCommand,
    csErr_CommandLengthError,
    csErr_CommandChecksumError,
    csErr_IllegalCommandError,
    csErr_IllegalBaudError,
    csErr_NoDataFrameToSend,
    csErr_SendDataNotSuccessfull,
    csErr_FrameError,
    csErr_CommandSlaveError,
    csErr_NotCompatibleDevice,
    csErr_DevAnsweredErrorSeeErrorCode,
    csErr_ThisCmdNotImplementedThisCommMode,
    csErr_UnknownError,
    csErr_ImTryOpenPortButErrorAtOpen,
};

enum TCommandSendSetting {
    // A change of AdditionalConfigSettings is sent to the modem at once.
    CmdSendSet_SendImmediately,
    // After opening, send AdditionalConfigSettings.
    CmdSendSet_SendSettingsAfterOpen,
    // A command or a DTR blink opens a closed port.
    CmdSendSet_OpenPortAutoIfNotOpen,
    // Close again what the port opened itself (USB-serial mode).
    CmdSendSet_ClosePortAutoAfterSendFinish,
    // The same in Bluetooth-serial mode.
    CmdSendSet_BTClosePortAutoAfterSendFinish,
    // After opening, read firmware version, status and module data.
    CmdSendSet_ReadFWVerAndStatusAfterOpen,
};

// A set of TCommandSendSetting values (bits 0-5 of one byte).
class TCommandSendSettings
{
public:
    constexpr TCommandSendSettings() = default;
    constexpr TCommandSendSettings(std::initializer_list<TCommandSendSetting> Values)
    {
        for (TCommandSendSetting v : Values)
            FBits |= Bit(v);
    }
    constexpr bool Contains(TCommandSendSetting Value) const { return (FBits & Bit(Value)) != 0; }
    constexpr TCommandSendSettings& Include(TCommandSendSetting Value)
    {
        FBits |= Bit(Value);
        return *this;
    }
    constexpr TCommandSendSettings& Exclude(TCommandSendSetting Value)
    {
        FBits &= static_cast<Byte>(~Bit(Value));
        return *this;
    }
    constexpr bool Empty() const { return FBits == 0; }
    constexpr Byte Bits() const { return FBits; }
    constexpr bool operator==(const TCommandSendSettings&) const = default;

private:
    static constexpr Byte Bit(TCommandSendSetting Value) { return static_cast<Byte>(1u << Value); }
    Byte FBits = 0;
};

enum TMUT847PowerState { MUQPwState_Normal, MUQPwState_Suspended, MUQPwState_PwShoutdown };

// A failure of the port itself, as the port's exception event told it.
struct TModemPortFailure
{
    // Counts the failures of the port: 0 before the first.
    unsigned Serial = 0;
    TComExceptionKind Kind = ceOpenFailed;
    QString ComportMessage;
    Int64 SysError = 0;
    QString SysMessage;
    // The port's device is gone (a read, write or purge failed, or the device was not there to open).
    bool Gone = false;
};

// The DTR hold of a command frame on the serial line (cmest_Tx before the write, cmest_Wait or cmest_Rx after
// it): DTR stands before the first byte of the frame and after the write, each for one tick of the DTR timer.
enum TCommandDTRStep { cmdtr_None, cmdtr_BeforeFrame, cmdtr_AfterFrame };

// State of the temporary second port of a serial mode switch or a Bluetooth port search. Setting
// TMUQst_FreePortAndIdle releases the temporary port and leaves the state at TMUQst_Idle.
enum TTempMUQPortState {
    TMUQst_Idle,
    TMUQst_Wait,  // waiting for the first byte
    TMUQst_Rx,    // bytes arriving
    TMUQst_Ready, // greeting complete
    TMUQst_TimeOut,
    TMUQst_Failed,
    TMUQst_FreePortAndIdle,
};

constexpr int CommandBufferSize = 128;
using TCommandBufferType = std::array<Byte, CommandBufferSize>;

using TCommandEngineErrorEvent = std::function<void(TObject* Sender, TCommandSendError Error)>;
using TCommandEngineStateChangedEvent = std::function<void(TObject* Sender, TCommandEngineState State)>;
using TCommandSuccessfullEvent = std::function<void(TObject* Sender, Word CmdNum)>;
using TFindBTModemEndEvent = std::function<void(TObject* Sender, bool Found, const QString& PortName)>;
using TSerialCommModeChangeEvent = std::function<void(TObject* Sender, bool Switched, const QString& PortName)>;
using TCommandListStartProcessEvent = std::function<void(TObject* Sender, int Count)>;
using TCommandListProcessingEvent = std::function<void(TObject* Sender, int Index)>;
using TCommandListProcessEndEvent = std::function<void(TObject* Sender, bool AllSuccessed)>;
using TMUT847ConnEvent = std::function<void(TObject* Sender, bool OnOff)>;
using TMUT847PowerStateChangedEvent = std::function<void(TObject* Sender, TMUT847PowerState State)>;

// Observer record of a modem port.
class TMUT847EventLink : public TBaseEventLink
{
public:
    using TBaseEventLink::TBaseEventLink;
    // Into another TMUT847EventLink: the twelve handlers below, then the base handlers.
    void AssignTo(TPersistent* Dest) override;

    TCommandEngineErrorEvent OnCommandEngineError;
    TCommandEngineStateChangedEvent OnCommandEngineStateChanged;
    TCommandSuccessfullEvent OnCommandSuccessfull;
    TNotifyEvent OnModemTurnedOffSuccessfull;
    TFindBTModemEndEvent OnFindBTModemEnd;
    TSerialCommModeChangeEvent OnSerialCommModeChange;
    TOnLogMsgEvent OnLogMsg;
    TCommandListStartProcessEvent OnCommandListStartProcess;
    TCommandListProcessingEvent OnCommandListProcessing;
    TCommandListProcessEndEvent OnCommandListProcessEnd;
    TMUT847ConnEvent OnConn;
    TMUT847PowerStateChangedEvent OnPowerStateChanged;
};

class TCustomComportMUT847 : public TCustomComPort
{
public:
    // Modem sub-types: 0-4 the USB variants (1-4 with power supply, 2 and 4 with the Bluetooth module, 3 and
    // 4 with the service programming interface), the modem through its classic Bluetooth serial port, and
    // the modem over Bluetooth LE.
    static constexpr Integer SubTypeBTSerial = 2000;
    static constexpr Integer SubTypeBLE = 2001;

    explicit TCustomComportMUT847(TComponent* AOwner);
    ~TCustomComportMUT847() override;

    void BeforeDestruction() override;

    // A name given while a command runs is kept: the user set takes it (the command's end puts the port back on the
    // user set) and so does the USB command set, for the next command. The port's own moves onto a settings set's
    // port during a command (MovePortItself, ApplySetItself) change neither set.
    void SetPort(const QString& Value) override;

    // ---- modem commands
    // Busy check, then the engine's SendCmd (a negative parameter takes the engine's configuration).
    void SendCmd(Byte aCmdNum, Integer aCmdParam0);
    void SendResetCmdToModem();
    void SendReadFwVersionCmdToModem();
    void SendReadStatusCmdToModem();
    void SendAllAdditionalConfigSettingsToModem();
    // Only in Idle: change AdditionalConfigSettings and send the whole configuration.
    void SendRSOnCmdToModem();
    void SendLPAndRSOnCmdToModem();
    void SendRSOffCmdToModem();
    void SendLPAndRSOffCmdToModem();
    void SendLPOffCmdToModem();
    void SendOperatingModeServIntfCmdToModem();
    void SendOperatingModeHARTCmdToModem();
    void SendSetServiceIntfBaudCmdToModem(TMUT847SerIntfBaud aServIntfBaud);
    void SendBTModulOnCmdToModem();
    void SendBTModulOffCmdToModem();
    // Only in Idle, on a modem with the Bluetooth module in USB-serial mode.
    void SendBTModulSetAdditionalNameCmdToModem(const QString& aBTMAdditionalName);
    void SendBTModuleSetPSWCmdToModem(const QString& aBTMPSW);
    void SendBTModulGetAdditionalNameCmdToModem();
    void SendBTModulGetPSWCmdToModem();
    void SendBTModuleGetModulTypeCmdToModem();
    void SendTurnOffCmdToModem();

    // ---- queued procedures (busy check first; results through the events)
    // Firmware version, status, and with the newer module command set the module's name and type.
    void SendReadFwVerAndStatusCmdToModem();
    // The whole AdditionalConfigSettings, and the module's name when it changed (USB-serial mode, module
    // present).
    void SendAllSettingsWithBTMASettingsToModem();
    // Back to USB-serial operation (command 108); nothing when already there. OnSerialCommModeChange tells
    // the outcome with the user set's port name; the caller then opens the modem's USB port.
    void SendSwitchToUsbSerialCommMode();
    // Command 8 on the port itself (a BLE module): Bluetooth-serial operation over its link.
    void SendSwitchToBTSerialCommMode();
    // Switches a modem with a classic module to Bluetooth-serial operation and moves the port onto the given
    // Bluetooth serial port: the switch command goes out on the USB port through a temporary second port
    // while this port already listens on the Bluetooth port. OnSerialCommModeChange(switched, aBTPortName)
    // tells the outcome; nothing happens outside USB-serial mode, for an empty name or a BLE module.
    void SendSwitchToBTSerialCommModeWithBTPortPTest(const QString& aBTPortName);
    // Tests whether aBTPortName is this modem's Bluetooth serial port: the module is switched on when it was
    // off, the find command goes out on this (USB) port and the modem's greeting is awaited on aBTPortName
    // through a temporary port; the module is switched off again when the search switched it on. True when
    // the search started; then OnFindBTModemEnd(found, aBTPortName) follows exactly once, on a later turn of
    // the event loop, when the port is idle again.
    bool SendFindBTModulCmdToModem(const QString& aBTPortName);

    // ---- the Bluetooth LE link of a modem with a BLE module
    // On: sub-type 2001 (stored as it is), commands through Bluetooth, Bluetooth-serial mode; the modem
    // commands then go over the link. Off: USB-serial mode; the sub-type stays.
    void SetForcedBLEMode(bool aEnabled);
    bool ForcedBLEMode() const;
    void CloseForcedBLEConnection(bool aWaitDisconnect) { CloseBLEConnection(aWaitDisconnect); }
    // Starts connecting the link: false while it is up or a discovery runs, or when no discovery could start
    // (then the attempt has ended already). OnBeforeOpen at the start, OnOpenedSuccesfull at the end.
    bool OpenBLEConnection(bool aWait);
    // With aWaitDisconnect the event loop turns until the device reports itself disconnected, at most 3 s.
    void CloseBLEConnection(bool aWaitDisconnect);
    bool IsBLEConnected() const;
    TMUT847BluetoothBLSettings* BluetoothBLSettings() const { return FBluetoothBLSettings; }
    // A command frame waits for the link.
    bool BLEFrameWaiting() const { return FSendDataBytesAfterConnectOn; }

    // ---- the command queue
    // The queue's items; callers may fill it and start it themselves.
    TSimpleCmdItems* CommandList() const { return FSimpleCmdItemsList.get(); }
    // Empties the queue (index -1, not running).
    void ClearCommandList();
    // Runs the first item; false when the queue runs already, is empty, a command runs, or the first item
    // started nothing (the queue then stops, items kept).
    bool StartCommandList();
    bool IsCommandListFinished() const;
    // The current item, -1 when cleared.
    Integer CommandListIndex() const { return FSimpleCmdCmdIndex; }

    // Sets the user set's baud rate to the service-interface baud of AdditionalConfigSettings.
    bool ChangeUserPortBaudToServiceIntfBaud();

    // ---- DTR blinking
    void FlashingDTR(Integer aFlashingCount, Integer aFlashingDelayTimeInMSec);
    void FlashingDTR(const QString& aPortName, Integer aFlashingCount, Integer aFlashingDelayTimeInMSec);
    void FlashingDTROn(Integer aFlashingDelayTimeInMSec) { FlashingDTR(-1, aFlashingDelayTimeInMSec); }
    void FlashingDTROn(const QString& aPortName, Integer aFlashingDelayTimeInMSec)
    {
        FlashingDTR(aPortName, -1, aFlashingDelayTimeInMSec);
    }
    void FlashingDTROff() { FlashingDTR(0, 0); }
    bool FlashingDTREnabled() const { return FFlashingEnabled; }

    // ---- identity
    const QString& DevDescription() const { return FDevDescription; }
    void SetDevDescription(const QString& aDevDescription);
    const QString& DevSerialNumber() const { return FDevSerialNumber; }
    void SetDevSerialNumber(const QString& aDevSerialNumber);
    Integer DevSubTypeID() const { return FDevSubTypeID; }
    void SetDevSubTypeID(Integer aDevSubTypeID);
    // Forgets what the port learned of the modem it last talked to (firmware version, status, configuration,
    // module settings), for a port that is turned to another modem: it must not judge the next modem by the
    // previous one's firmware. The channel mode stays. Only at rest; false (and nothing changes) otherwise.
    bool ForgetModemIdentity();
    TMUT847PowerState ModemPowerState() const { return FPowerState; }
    void SetPowerState(TMUT847PowerState aPowerState);

    void RegisterEventLink(TMUT847EventLink* aEventLink) { FEventLinkList.Register(aEventLink); }
    void UnRegisterEventLink(TMUT847EventLink* aEventLink) { FEventLinkList.UnRegister(aEventLink); }

    bool IsBluetoothModulPresent() const;
    virtual bool IsShouldBeBluetoothModule() const;
    bool IsServiceProgIntfImplemented() const;
    bool IsCommandEngineIdle() const { return FCommandEngineState == cmest_Idle; }
    bool IsDeviceBusy() const { return FSimpleCmdListProcessing || FCommandEngineState != cmest_Idle; }
    bool IsBLEModulType() const;
    bool IsBLModulOn();
    bool IsBLEModulNewCmdType() const;

    // ---- properties
    TMUT847CommandEngine* CommandEngine() const { return FCommandEngine; }
    TCommandEngineState CommandEngineState() const { return FCommandEngineState; }
    TCommandSendError LastCommandSendError() const { return FLastCommandSendErrorState; }
    bool CommandModeActive() const { return FCommandModeActiveProgress; }
    QString FWVersionInStr() const;
    TMUT847FWVersion FWVersion() const;
    TCommandEngineErrStatus ErrorAndStatus() const;
    TMUT847CommunicationMode CommunicationMode() const;
    Integer LastReceivedCMD() const;
    // Reading true also marks the modem as shut down.
    bool ModemTurnedOffSuccesfull();
    bool ModeBTFindSuccessfull() const;
    bool SendCommandThroughBluetooth() const;
    void SetSendCommandThroughBluetooth(bool Value);
    QString BluetoothModuleName() const;
    QString BluetoothModuleAdditionalName() const;
    void SetBluetoothModuleAdditionalName(const QString& Value);
    TMUT847BTModulAdditionalSettings* BTModulAdditionalConfigSettings() const;
    void SetBTModulAdditionalConfigSettings(TMUT847BTModulAdditionalSettings* Value);
    // Reading refreshes the copy from the engine while the port (or its Bluetooth LE link) is open (outside
    // the copy's own update).
    TMUT847CmdEConfigSettings* AdditionalConfigSettings();
    void SetAdditionalConfigSettings(TMUT847CmdEConfigSettings* Value);

    TSLComportSettings* UserComPortSettings() const { return FUserComPortSettings.get(); }
    void SetUserComPortSettings(TSLComportSettings* Value);
    TCommandEComportSettings* CommandEngineComPortSettings() const { return FCommandEngineComPortSettings.get(); }
    void SetCommandEngineComPortSettings(TCommandEComportSettings* Value);
    TCommandEComportSettings* CommandEngineBTComPortSettings() const { return FCommandEngineBTComPortSettings.get(); }
    void SetCommandEngineBTComPortSettings(TCommandEComportSettings* Value);

    // Milliseconds, default 220; 0 or less is ignored.
    Integer CommandGapTime() const { return FGapTime; }
    void SetCommandGapTime(Integer Value);
    Integer CommandTimeoutTime() const { return FTimeOutTime; }
    void SetCommandTimeoutTime(Integer Value);
    // Repeats after a missing answer, default 3; above 10 (or below 0) is ignored.
    Integer CommandMaxRetryCount() const { return FMaxRetryCount; }
    void SetCommandMaxRetryCount(Integer Value);
    Integer CommandRetryCount() const { return FRetryCount; }
    TCommandSendSettings CommandSendSettings() const { return FCommandSendSettings; }
    void SetCommandSendSettings(TCommandSendSettings Value) { FCommandSendSettings = Value; }
    bool DTRChangeDisabled() const { return FDTRChangeDisabled; }
    void SetDTRChangeDisabled(bool Value) { FDTRChangeDisabled = Value; }
    // Bytes the last command write reported.
    Integer LastCmdSendByteCount() const { return FLastCmdSendByteCount; }
    // The DTR hold of the frame on its way, cmdtr_None when none runs.
    TCommandDTRStep CommandDTRStep() const { return FDTRStep; }
    // The port's last failure (a command it cut short ended with an error of the command engine, which does not
    // say why).
    const TModemPortFailure& LastPortFailure() const { return FLastPortFailure; }
    // Where the modem command channel stands, for the engineer: the command state, the command and its repeats,
    // the DTR hold, the answer bytes collected, the queue, the timers that run and the last error.
    QString DescribeCommandState() const;
    // The command frame of the running (or last) transaction, and the answer bytes collected.
    const TCommandBufferType& CmdTxBuffer() const { return FCmdTxbuffer; }
    Word CmdTxCount() const { return FCmdTxCount; }
    const TCommandBufferType& CmdRxBuffer() const { return FCmdRxBuffer; }
    Word CmdRxCount() const { return FCmdRxCount; }

    // The command queue runs.
    bool CommandListProcessing() const { return FSimpleCmdListProcessing; }

    // The temporary second port of a switch or a search, null when none is in use.
    TCustomComportMUT847* TempMUQPort() const;
    TTempMUQPortState TempMUQPortState() const { return FTempMUQPortState; }
    // A Bluetooth port search runs (from its start until OnFindBTModemEnd).
    bool FindBTModulProgressing() const { return FTempMUQFindBTPortProgressing || FFindBTEndPending; }
    // Repeats of the find command when no greeting came (2).
    Integer FindBTModulMaxRetryCount() const { return FTempMUQMaxRetryCount; }
    // The Bluetooth port of the last switch to Bluetooth-serial operation.
    const QString& BTPortNameAtSwitchToBTSerialCommMode() const { return FBTPortNameAtSwitchToBTSerialCommMode; }

    // ---- events; links first, then these
    TCommandEngineErrorEvent OnCommandEngineError;
    TCommandEngineStateChangedEvent OnCommandEngineStateChanged;
    TCommandSuccessfullEvent OnCommandSuccessfull;
    TOnLogMsgEvent OnLogMsg;
    TCommandListStartProcessEvent OnCommandListStartProcess;
    TCommandListProcessingEvent OnCommandListProcessing;
    TCommandListProcessEndEvent OnCommandListProcessEnd;
    TNotifyEvent OnModemTurnedOffSuccessfull;
    TFindBTModemEndEvent OnFindBTModemEnd;
    TSerialCommModeChangeEvent OnSerialCommModeChange;

protected:
    void DoBeforeOpen() override;
    void DoAfterOpen() override;
    void DoBeforeClose() override;
    void DoAfterClose() override;
    void DoRxChar(Integer Count) override;
    // The port's own handler of every port failure; outside command mode it passes the failure on.
    void DoException(TComExceptionKind Kind, const QString& ComportMessage, Int64 SysError,
                     const QString& SysMessage) override;
    void ApplyLineSettings() override;
    void ApplyBuffer() override;

    // ---- the command transaction
    // Reads and drops what waits (at least Count bytes when they are there); the count dropped.
    Integer DropInput(Integer Count);
    // Received bytes in command mode: the answer's, once its frame is written; any other is dropped.
    void CollectAnswerBytes(Integer Count);
    void CommandEngineFrameAssembled(const TCommandEngineFrameBufferType& Frame, int Count);
    void SendCommandFrame();
    void ReSendCommandFrame();
    // Writes the frame in FCmdTxbuffer on the serial line (or the Bluetooth LE link); the class word of its
    // log row is "STX" or "RETRY".
    void WriteCommandFrame(const QString& LogClass);
    void CommandFrameSent();
    void CommandTimeOutTimerTick();
    void ProcessAnswer();
    void StartCommandTimer();
    void StartCommandTimerWithInterval(Integer Interval);
    void StopCommandTimer();
    Integer GetAnswerTimeOut() const;
    Integer GetCommandGapTime() const;
    // The DTR hold around a command frame: DTR is raised and the frame written at the DTR timer's next tick;
    // after the write DTR stays up until the tick after, which drops it and starts the answer wait. Nothing
    // waits for the ticks: the send returns with the frame on its way, and received bytes, timer ticks and
    // calls of the user find the command in a state of its own.
    void StartDTRStep(TCommandDTRStep Step);
    void DTRTimerTick();
    // The frame is written now that DTR has stood long enough.
    void WriteCommandFrameAfterDTR();
    // The frame on its way (the DTR hold before or after it) is given up: the DTR timer stops and DTR drops.
    void CancelFrameOnItsWay();
    // The frame found no port, or the port took none of it: the command ends with Error.
    void CommandFrameFailed(const QString& Msg, TCommandSendError Error);
    bool TryOpenPort();
    void AutoClosePortAfterSend();
    void SetCommandEngineState(TCommandEngineState Value);
    void DoCommandEngineStateChanged(TCommandEngineState State);
    // No command, no queue, no frame being written.
    bool IsAtRest() const;
    // A command runs that a timer, the DTR hold or the Bluetooth LE link will end: its frame is on its way or its
    // answer (or the greeting, the switch, the link) awaited.
    bool CommandUnderWay() const;
    // Runs at every return to rest: ends a search whose queue stopped early and reports an ended search.
    void PortCameToRest();
    void ResetCommandEngineState();
    void ApplyCommandEngineComPortSettings();
    void RestoreUserComPortSettings();
    // The port moves onto a name, or onto a settings set's line and port, of its own accord: not a name from outside.
    void MovePortItself(const QString& Name);
    void ApplySetItself(TSLComportSettingsCustom* Set);
    void UserComPortSettingsChanged();
    void AdditionalConfigSettingsChanged();
    void SendAdditionalConfigSettings();
    void EngineChanged();
    // Only in Idle: changes the configuration copy, then sends the whole configuration.
    void ChangeConfigAndSend(const std::function<void(TMUT847CmdEConfigSettings*)>& Change);
    // Only in Idle, for a modem with the Bluetooth module in USB-serial mode; reports why not otherwise.
    bool ModuleCommandAllowed();
    void DoCommandEngineError(TCommandSendError Error);
    void DoCommandSuccessfull(Word CmdNum);
    // Refuses a send while a command runs ("Device is busy!"); true when the engine may build a frame.
    bool CanHandOverFrame();
    // The modem commands go over the Bluetooth LE link instead of the serial line.
    bool UsesBLELink() const;
    TBLEGattLink* EnsureBLELink();
    // The link is up, its write characteristic can be written and notification switched on again.
    bool BLELinkUsableForWrite();
    // Writes FCmdTxbuffer over the link, or waits for the link to come up (automatic reconnection).
    void WriteCommandFrameToBLE(const QString& LogClass);
    void BLEConnectEnd(bool aConnected);
    void BLECharacteristicRead(const QByteArray& Data);
    bool SendCommandFrameAfterBLEConnect();

    // ---- the command queue runner
    // Runs the closing steps and ends the queue; see the source for the order of its events.
    void FinishCommandList();
    // Each moves to the next item (the next one, the next end step, or the one after the next) and runs it;
    // false when nothing started.
    bool StepNextCommand();
    bool StepToEndCommand();
    bool SkipNextCommand();
    bool StepToItem(int Index, bool EndStep);
    bool ExecuteCommandItem(TSimpleCmdItem* Item);
    bool ExecuteEndItem(TSimpleCmdItem* Item);
    // After a processed answer or a repeat that gave up: on to the next queued command, or finish.
    void ContinueCommandList();
    // The current item's ErrorCode after an answer.
    void SetCurrentItemErrorCode(Integer Value);
    // Clears and fills the queue by a procedure.
    TSimpleCmdItems* NewCommandList();
    void DoCommandListStartProcess(int Count);
    void DoCommandListProcessing(int Index);
    void DoCommandListProcessEnd(bool AllSuccessed);

    // ---- serial mode switch and Bluetooth port search (temporary second port)
    void SetTempPortState(TTempMUQPortState Value);
    // Makes the temporary port when missing.
    TMUT847ComPort* EnsureTempPort();
    // Lets go of the temporary port: no more of its events reach this port, it closes at once and is freed
    // on a later turn of the event loop (it may be inside its own send or event now).
    void ReleaseTempPort();
    void FreeReleasedTempPorts();
    bool SwitchToBTSerialCommModeWithTempPort();
    Integer SwitchToBTSerialCommModeEnd();
    Integer SwitchToUsbSerialCommModeEnd();
    // Closes the port, puts it back on the USB port of the switch and reopens it when it was open before.
    void PutPortBackOnUsbPort();
    void TempPortCommandSuccessfull(Word CmdNum);
    void TempPortCommandEngineStateChanged(TCommandEngineState State);
    void TempPortCommandEngineError(TCommandSendError Error);
    void TempPortException(TComExceptionKind Kind, const QString& ComportMessage, Int64 SysError,
                           const QString& SysMessage);
    void TempPortRxChar(Integer Count);
    bool FindBTModulWithTempPort();
    // The modem acknowledged the find command: wait for its greeting on the temporary port.
    void FindBTModulAcknowledged();
    void FindBTModulTimerTick();
    Integer FindBTModulEnd();
    // Ends a running search with its outcome; the report follows once the port is at rest.
    void EndFindBTSearch(bool Found, const QString& PortName);
    void ScheduleFindBTModemEndReport();
    void ReportFindBTModemEnd();
    void DoFindBTModemEnd(bool Found, const QString& PortName);
    void DoSerialCommModeChange(bool Switched, const QString& PortName);

    // ---- DTR blinking
    void FlashingTimerTick();
    void StopFlashing();

    // ---- log rows
    void LogMsg(const QString& ClassName, const QString& Msg, int ClassType = 0);
    // Appends the bytes as upper-case hexadecimal pairs separated by single blanks.
    // A command frame (Outgoing) or its answer as hexadecimal bytes; a secret it holds shows as "**".
    void LogFrame(const QString& ClassName, const QString& Msg, const Byte* Buffer, int Count, bool Outgoing);

    template <class F>
    void ForEachLink(F&& Visit);
    // Static: it is asked once a handler may have freed the port, so it must not touch the port itself.
    static bool Alive(const std::weak_ptr<char>& Token) { return !Token.expired(); }
    // Calls the records' handler, then the port's own event of the same meaning, each with the port as
    // sender; stops when a handler frees the port.
    template <class TEvent, class TSelf, class... Args>
    void RaiseEvent(TEvent TMUT847EventLink::*LinkHandler, TEvent TSelf::*OwnHandler, const Args&... args)
    {
        const auto token = LifeToken();
        ForEachLink([&](TMUT847EventLink* link) {
            const TEvent handler = link->*LinkHandler;
            if (handler)
                handler(this, args...);
        });
        if (!Alive(token))
            return;
        const TEvent own = static_cast<TSelf*>(this)->*OwnHandler;
        if (own)
            own(this, args...);
    }
    std::weak_ptr<char> LifeToken() const { return FLife; }

    TMUT847CommandEngine* FCommandEngine = nullptr;
    TMyTimer* FCommandTimeOutTimer = nullptr;
    bool FCommandModeActiveProgress = false;
    TCommandEngineState FCommandEngineState = cmest_Idle;
    TOwnedPtr<TCommandEComportSettings> FCommandEngineComPortSettings;
    TOwnedPtr<TCommandEComportSettings> FCommandEngineBTComPortSettings;
    TOwnedPtr<TSLComportSettings> FUserComPortSettings;
    bool FUserComPortSettingsChanging = false;
    TCommandSendError FLastCommandSendErrorState = csErr_NoErrorCmdSuccessfull;
    TEventLinkList FEventLinkList;
    QString FDevSerialNumber;
    QString FDevDescription;
    Integer FDevSubTypeID = 0;
    TCommandSendSettings FCommandSendSettings;
    bool FImTryOpenPortProgress = false;
    bool FErrorAtImTryOpenPort = false;
    bool FImOpenedThePort = false;
    Integer FGapTime = 220;
    Integer FTimeOutTime = 220;
    Integer FMaxRetryCount = 3;
    Integer FRetryCount = 0;
    TMyTimer* FDTRTimer = nullptr;
    TCommandDTRStep FDTRStep = cmdtr_None;
    TModemPortFailure FLastPortFailure;
    unsigned FPortFailureSerial = 0;
    TCommandBufferType FCmdRxBuffer{};
    TCommandBufferType FCmdTxbuffer{};
    Word FCmdRxCount = 0;
    Word FCmdTxCount = 0;
    bool FInTransaction = false;
    Integer FLastCmdSendByteCount = 0;
    Integer FFlashingCount = -1;
    bool FFlashingStateOn = false;
    bool FFlashingEnabled = false;
    TMyTimer* FFlashingTimer = nullptr;
    bool FFlashingImOpenThePort = false;
    QString FFlashingPortName;
    bool FDTRChangeDisabled = false;
    TMUT847PowerState FPowerState = MUQPwState_Normal;
    bool FActiveSavedOldComPortSettings = false;
    bool FMovingItself = false;
    TOwnedPtr<TMUT847CmdEConfigSettings> FAdditionalConfigSettings;
    // The command queue: its items, whether it runs and its current index (-1 when cleared).
    TOwnedPtr<TSimpleCmdItems> FSimpleCmdItemsList;
    bool FSimpleCmdListProcessing = false;
    Integer FSimpleCmdCmdIndex = -1;
    // Counts fillings and starts of the queue, and accepted command frames: code that raised an event sees
    // from them whether a handler started something new meanwhile.
    unsigned FCommandListGeneration = 0;
    unsigned FTransactionSerial = 0;

    // The temporary port and the switch and search procedures.
    QString FTempUsbSerPortName;
    TMUT847ComPort* FTempMUQPort = nullptr;
    TTempMUQPortState FTempMUQPortState = TMUQst_Idle;
    bool FTempMUQPortForSearch = false;
    bool FTempMUQBOpenedPort = false;
    TCommandBufferType FTempMUQPortRxBuffer{};
    Word FTempMUQPortRxCount = 0;
    Word FTempMUQPortMinNeedRxCount = 2;
    bool FTempMUQFindBTPortProgressing = false;
    Integer FTempMUQMaxRetryCount = 2;
    Integer FTempMUQRetryCount = 0;
    // The module was on when the search began (then the search leaves it on).
    bool FTempMUQBeforeBTOnState = true;
    QString FBTPortNameAtSwitchToBTSerialCommMode;
    std::vector<TMUT847ComPort*> FReleasedTempPorts;
    // The outcome of an ended search, reported once the port is at rest.
    bool FFindBTEndPending = false;
    bool FFindBTEndFound = false;
    QString FFindBTEndPortName;
    bool FFindBTEndReportPosted = false;
    // Command context of the engine for the answer being awaited, put back when a frame is refused.
    TMUT847TxContext FAwaitedTxContext;

    // The Bluetooth LE link, made on first use.
    TMUT847BluetoothBLSettings* FBluetoothBLSettings = nullptr;
    std::unique_ptr<TBLEGattLink> FBLELink;
    bool FSendDataBytesAfterConnectOn = false;

private:
    // Expires when the port goes: code that raised an event or turned the event loop checks it first.
    std::shared_ptr<char> FLife = std::make_shared<char>();
};

// The modem port as the program uses it.
class TMUT847ComPort : public TCustomComportMUT847
{
public:
    using TCustomComportMUT847::TCustomComportMUT847;
};
