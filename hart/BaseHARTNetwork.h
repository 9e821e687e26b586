// The engine of one HART network: one port with its transport engine, the device objects found on it, and
// the operations that talk to them one at a time: the address scan, single-device command batches and single
// commands (with an auto-repeat mode), and multi-device batches.
//
// The engine is an event-driven state machine on the user-interface thread. An operation points the
// transport's answer and error events at its own handlers, sends one frame and goes on when the transport
// reports an answer or a failure. Between operations the transport's events go to the single-device batch
// handlers with a transport retry count of 1, so that a window can always start a batch or one command.
//
// The engine tells the rest of the program what happens through its published events (one handler each)
// and through registered observer records (THARTNetworkEventLinks, any number; they are told first).
// Questions whose answer decides how an operation goes on (may it be cancelled, how to go on after an error)
// are put to the bound event; when nobody binds it, to the question hook (AskUser); without a hook the
// safe answer is taken: cancel, and end with error.
//
// The concrete network class supplies the device-object factory CreateDeviceByIdent.
#pragma once

#include "foundation/BaseEventLink.h"
#include "hart/HARTCommandBatch.h"
#include "hart/HARTNetworkDeviceObject.h"
#include "hart/HARTPollingList.h"
#include "hart/HARTProtocolTypes.h"
#include "hart/PortLife.h"
#include "platform/Application.h"
#include "transport/ComLog.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

class TComEngine;
struct TPortIdentity;
class TComEngineTimer;
enum class TComErrorKind; // transport/ComEngine.h
class QRect;
class THART_Generic;
struct TDevice;

enum TSystemStatus {
    sys_stat_IDLE,
    sys_stat_IDLE_BUT_AutoRepeatTimerActive,
    sys_stat_DETECTING,
    sys_stat_GETDevINFO,
    sys_stat_GetDevSTATUS,
    sys_stat_BatchReading,
    sys_stat_NetworkPolling,
    sys_stat_NetworkPollingIsPaused,
    sys_stat_DevicePrograming,
    sys_stat_DeviceCalibrating,
    sys_stat_GETParams,
    sys_stat_SendParams,
    sys_stat_GETVMT,
    sys_stat_SendVMT,
    sys_stat_OneCMD,
    sys_stat_SendSettings,
    sys_stat_ReadSettings,
    sys_stat_ReadCalData,
    sys_stat_SendCalData,
    sys_stat_ReadingDeviceData,
    sys_stat_EnterAnyRemoteMode,
    sys_stat_ExitAnyRemoteMode,
    sys_stat_RecordingNormalMode,
    sys_stat_RecordingSilentMode,
    sys_stat_OneCMDAtBackground,
};

// The statuses in which a single-device batch sends a damaged answer's request again: those that only read.
bool IsReadingSystemStatus(TSystemStatus Status);

// The text of an error box about an error the engine passes on: Prefix (the window's "Error: ") in front of
// the message, unless the message already begins with that word, as the transport's own failure texts do
// ("Error: 0 byte send (@send)!").
QString BatchErrorBoxText(const QString& Prefix, const QString& ErrorMsg);

// The engine's text of an answer the device gave whole with a refusal ("HART: OK\r\nDevice : PARAMETER TOO
// LARGE!") told as what it is, the device's refusal with its reason; any other text as it is. BatchErrorBoxText
// tells it so.
QString DeviceRefusalText(const QString& ErrorMsg);

// The device refused the request as write protected (a locked device given a wrong password): told by the
// response code of its last answer, whatever language its text is shown in; a message the engine gives without an
// answer at hand is known by the device's reason it names, in English or in the language chosen.
bool IsWriteProtectRefusal(const THART_Generic* Driver, const QString& ErrorMsg);

// How an operation goes on after an answer or an error, as a window answers the engine.
enum TRetryErrorMode {
    rt_errMode_OK,                       // on with the next step
    rt_errMode_immediately_end_process,  // end at once, with error
    rt_errMode_Retry,                    // send the last frame again
    rt_errMode_Next,                     // on with the next step (the next device in a multi-device batch)
    rt_errMode_End,                      // end: without error in a single batch, with error in a multi-device one
    rt_errMode_EndError,                 // end with error
    rt_errModeEndErrorAndShowErr,        // end with error and report the error text
    rt_errMode_EndErrorQuery,            // report the error text and let the error handler decide
    rt_errMode_RetryIfNotUptoLimitQwery, // send again while below the re-send limit, else as EndErrorQuery
    rt_errMode_RetryClearRetryNumber,    // clear the transport's re-send counter and send again
};

// The progress state of one address of a scan.
enum TFoundTypes {
    f_searching,
    f_found,
    f_notfound,
    f_notfound_searching_next,
    f_found_searching_next,
    f_found_but_not_supported,
};

// ---------------------------------------------------------------------------------------------------------
// Events.

using TSystemStateChangedEvent = std::function<void(TObject* Sender, Integer SystemStatus)>;
using TDeviceSearchingStartEvent = std::function<void(TObject* Sender, Integer position, bool SpecialDetectModeOn)>;
using TDeviceSearchingProgressEvent = std::function<void(TObject* Sender, Integer position, Integer all_number,
                                                         TFoundTypes FoundedDevice, const QString& aProgressMsg)>;
using TDeviceSearchingCancelEvent = std::function<void(TObject* Sender, Byte count, bool& EnabledCancel)>;
using TDeviceSearchingEndCancelEvent = std::function<void(TObject* Sender, Byte count)>;
using TNEndOfDetectEvent = std::function<void(TObject* Sender, Byte Count)>;
using TErrorOfDetectEvent = std::function<void(TObject* Sender, Byte Count, const QString& ErrorMsg, bool process_end)>;
using TNDeviceChangedEvent = std::function<void(TObject* Sender, THART_Generic* Device, TSystemStatus SystemState)>;
using TNDeviceChangedEventPrgWF = std::function<void(TObject* Sender, Byte ChangedDeviceIndex,
                                                     TSystemStatus SystemState, TRetryErrorMode& RetryReSendMode)>;
using TDeviceSimpleCMDStartEvent =
    std::function<void(TObject* Sender, Byte Dev_index_send_cmd, Byte dev_batch_count_num, TSystemStatus SystemStatus)>;
using TDeviceSimpleCMDProgressEvent = std::function<void(
    TObject* Sender, bool Simple_CMD_QUERY_STATE_OR_ANSWER_STATE, Byte Dev_index_send_cmd, Byte dev_batch_count_num,
    Byte akt_bacth_index, Byte SendedRecivedCMD, const QString& AktSimpleCMD_StatusStr)>;
using TDeviceSimpleCMDCancelEvent = std::function<void(
    TObject* Sender, Byte Dev_index_send_cmd, Byte dev_batch_count_num, Byte akt_bacth_index, bool& EnabledCancel)>;
using TDeviceSimpleCMDEndEvent = std::function<void(TObject* Sender, bool ProgressEnd_EndError)>;
using TDeviceSimpleCMDEndCancelEvent =
    std::function<void(TObject* Sender, Byte Dev_index_send_cmd, Byte dev_batch_count_num, Byte akt_bacth_index)>;
using TDeviceSimpleCMDErrorEvent =
    std::function<void(TObject* Sender, const QString& ErrorMsg, Byte ErrorDevIndex, TRetryErrorMode& RetryReSendMode)>;
using TDevicesBatchCMDStartEvent =
    std::function<void(TObject* Sender, Byte Dev_index_send_cmd, Integer dev_batch_count_num)>;
using TDevicesBatchCMDProgressEvent =
    std::function<void(TObject* Sender, bool MULTI_CMD_QUERY_STATE_OR_ANSWER_STATE, Integer Dev_index_send_cmd,
                       Integer dev_batch_count_num, Byte akt_bacth_index, Integer aktindexsumnum, Byte SendedRecivedCMD,
                       const QString& AktMultiCMD_StatusStr)>;
using TDevicesBatchCMDCancelEvent = std::function<void(
    TObject* Sender, Byte Dev_index_send_cmd, Integer dev_batch_count_num, Byte akt_bacth_index, bool& EnabledCancel)>;
using TDevicesBatchCMDEndCancelEvent =
    std::function<void(TObject* Sender, Byte Dev_index_send_cmd, Integer dev_batch_count_num, Byte akt_bacth_index)>;
using TDeviceRepeatTimerProgressEvent =
    std::function<void(TObject* Sender, Cardinal RemainingTimer, Integer TimerStateIndex)>;
using TDeviceStartPollingEvent = std::function<void(TObject* Sender, Integer StartPollingDeviceNum)>;
using TDevicePollingEndEvent = TNotifyEvent;
using TDevicePollingProgressEvent = std::function<void(TObject* Sender, Integer Progress_DevIndex,
                                                       Integer Progress_DevCmdIndex, TPollingState PrState)>;
// Kind tells what failed: the transport's kind, or TComErrorKind::DeviceAnswer for an answer with a fault.
using TDevicePollingErrorEvent =
    std::function<void(TObject* Sender, const QString& ErrorMsg, Integer dev_id, TComErrorKind Kind)>;
using TDevicePollingNoMoreErrorEvent = std::function<void(TObject* Sender, Integer dev_id)>;
using TDevicePollingProgressMaxTimerEvent =
    std::function<void(TObject* Sender, Cardinal RemainingTimerValueInSec, bool Elapsed)>;
using TDevicePollingPauseEvent = std::function<void(TObject* Sender, Integer DevIndex, Integer DevCmdIndex)>;

// ---------------------------------------------------------------------------------------------------------
// Recordings.

// The state a recording reports with each step.
enum TRecordingState {
    rec_stat_NotDefined,
    rec_stat_IDLE,                       // ended
    rec_stat_CmdQwery,                   // request sent
    rec_stat_CmdAnswer,                  // good answer
    rec_stat_CmdNoAnswer,                // no answer
    rec_stat_CmdAnswerButError,          // answer with an error
    rec_stat_CmdError,                   // transport or send error
    rec_stat_NormalModeWaitStartTrigger, // prepared, waiting for the start time, network held
    rec_stat_SilentModeWaitStartTrigger, // prepared, waiting for the start time
    rec_stat_Suspended,                  // silent, other operations use the network
    rec_stat_StartNormalMode,
    rec_stat_StartSilentBackgroundMode,
    rec_stat_LinkLost, // held: the port is gone, nothing is read until it is back
};

// The phase of a recording.
enum TRecordingStatusIn {
    rstatus_NotDefined,
    rstatus_IDLE,
    rstatus_NormalNow,
    rstatus_NormalWaitStartTime,
    rstatus_NormalStartAtTime,
    rstatus_SilentNow,
    rstatus_SilentWaitStartTime,
    rstatus_SilentStartAtTime,
    rstatus_Suspended,
};

using TRecordingModeEvent = std::function<void(TObject* Sender, Integer RecordingMode)>;
using TRecordingStopEvent = std::function<void(TObject* Sender, bool StopByError)>;
using TRecordingProgressEvent = std::function<void(TObject* Sender, Integer DevIndex, Integer DevCmdIndex,
                                                   TRecordingState RecordingProgressState, Integer RecordingMode)>;
using TRecordingErrorEvent = std::function<void(TObject* Sender, const QString& Error_msg)>;
using TRecordingIDLECheckerProgressEvent = std::function<void(TObject* Sender, Integer RemainingTimeInSec)>;
using TRecordingLinkEvent = std::function<void(TObject* Sender, bool LinkLost)>;

// The running recording's own copy of the steps its device's driver prepared, so that the driver is free for
// other batches meanwhile.
class TRecordingCmdList
{
public:
    TBatchListItem* AddNewCmdItem();
    void Clear() { FItemList.clear(); }
    // Nullptr when the index is not below the count.
    const TBatchListItem* GetItem(Integer aItemIndex) const;
    // Replaces an item inside the list; nothing outside.
    void SetItem(Integer aItemIndex, const TBatchListItem& aItem);
    Integer GetCount() const { return Integer(FItemList.size()); }

private:
    std::vector<TBatchListItem> FItemList;
};

// ---------------------------------------------------------------------------------------------------------
// The questions an operation asks when nobody binds the event that would answer them.

enum THARTNetworkQuestionKind {
    nqk_DetectCancel,       // may the scan stop? answer non-zero to stop
    nqk_SingleBatchCancel,  // may the single-device batch stop? non-zero to stop
    nqk_DevicesBatchCancel, // may the multi-device batch stop? non-zero to stop
    nqk_SingleBatchError,   // how does the single-device batch go on? a TRetryErrorMode
    nqk_DevicesBatchError,  // how does the multi-device batch go on? a TRetryErrorMode
    nqk_TrendWinClose,      // free a trend window with unsaved data? a TTrendWinCloseAnswer (Yes, No, Cancel)
    nqk_TrendWinCloseAll,   // the same while all trend windows close, also with No to all and Yes to all
};

// The answers to the close question of a trend window: Yes frees it, No only hides it, Cancel leaves it.
enum TTrendWinCloseAnswer { tca_Cancel, tca_Yes, tca_No, tca_NoToAll, tca_YesToAll };

struct THARTNetworkQuestion
{
    THARTNetworkQuestionKind Kind = nqk_SingleBatchCancel;
    Byte DevIndex = 0;
    // The error text of an error question.
    QString Text;
    // What the engine proposes for an error question (the kind of question a window would ask).
    TRetryErrorMode Proposed = rt_errMode_OK;
    // The answer taken without a hook: stop for a cancel question, end with error for an error question, and
    // hide (nothing lost) for a trend window's close question.
    Integer SafeAnswer = 1;
};

using THARTNetworkAskUser = std::function<Integer(TObject* Sender, const THARTNetworkQuestion& Question)>;

// Makes the engines' timers (named "FTimeOutTimer_CancelTime", "FAutoRepeatTimer", "FPollingMaxTimeTimer",
// "FRecordingIDLECheckerTimer")
// for engines created while it is installed; the same kind of factory as the transport engine's, so tests
// run both on one manual clock or each on its own. An empty factory restores the window timers. Returns the factory it replaces.
using THARTNetworkTimerFactory = std::function<std::unique_ptr<TComEngineTimer>(const QString& Name)>;
THARTNetworkTimerFactory SetHARTNetworkTimerFactory(THARTNetworkTimerFactory Factory);

class TScopedHARTNetworkTimerFactory
{
public:
    explicit TScopedHARTNetworkTimerFactory(THARTNetworkTimerFactory Factory);
    ~TScopedHARTNetworkTimerFactory();
    TScopedHARTNetworkTimerFactory(const TScopedHARTNetworkTimerFactory&) = delete;
    TScopedHARTNetworkTimerFactory& operator=(const TScopedHARTNetworkTimerFactory&) = delete;

private:
    THARTNetworkTimerFactory FPrevious;
};

// ---------------------------------------------------------------------------------------------------------
// Observer record of a network engine. Its creator owns it, registers and unregisters it; the engine calls
// its handlers before its own published event of the same meaning.
class THARTNetworkEventLinks : public TBaseEventLink
{
public:
    explicit THARTNetworkEventLinks(TPersistent* AOwner) : TBaseEventLink(AOwner) {}

    TSystemStateChangedEvent OnSystemStateChanged;
    TDeviceStartPollingEvent OnPollingStart;
    TDevicePollingEndEvent OnPollingEnd;
    TDevicePollingProgressEvent OnPollingProgress;
    TDevicePollingErrorEvent OnPollingError;
    TDevicePollingNoMoreErrorEvent OnNoMorePollingError;
    TDevicePollingProgressMaxTimerEvent OnPollingMaxTimerProgress;
    TDeviceSimpleCMDEndEvent OnOneDeviceCMDEnd;
    TDeviceSimpleCMDEndCancelEvent OnOneDeviceCMDEndCancel;
    TDeviceSearchingStartEvent OnDeviceSearchingStart;
    TDeviceSearchingProgressEvent OnDeviceSearchingProgress;
    TDeviceSearchingCancelEvent OnDeviceSearchingCancel;
    TNEndOfDetectEvent OnDeviceSearchingEnd;
    TDeviceSearchingEndCancelEvent OnDeviceSearchingEndCancel;
    TErrorOfDetectEvent OnErrorOfDetect;
};

// ---------------------------------------------------------------------------------------------------------
class TBaseHARTNetwork : public TComponent
{
public:
    // The owner is only remembered: the engine does not join its component list, so its creator frees it.
    TBaseHARTNetwork(TComponent* AOwner, Integer myNID);
    ~TBaseHARTNetwork() override;

    void AfterConstruction() override;
    void BeforeDestruction() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

    TComponent* Owner() const { return FOwner; }
    Integer MyID() const { return FMyID; }

    // The device-object factory: the device object of the identified device, created with this engine as
    // owner, its node id and DevID (the index it will have); nullptr when the device is not supported.
    virtual THARTNetworkDeviceObject* CreateDeviceByIdent(const TDevice& aDevice, Integer DevID) = 0;

    // ---- properties
    TComEngine* ComEngine() const { return FComEngine; }
    // Not owned. The new transport's answer and error events go to the idle handlers, and it takes the
    // network's HART frame test, so that a whole answer ends without waiting out the gap; the old transport
    // loses both.
    void SetComEngine(TComEngine* Value);
    bool OnlyFirstDetect() const { return FOnlyFirstDetect; }
    void SetOnlyFirstDetect(bool Value) { FOnlyFirstDetect = Value; }
    bool DeviceIDPossibleZeroModeEnabled() const { return FDevIDPossibleZeroModeOn; }
    bool GetDeviceIDPossibleZeroModeEnabled() const { return FDevIDPossibleZeroModeOn; }
    // A change goes to every listed driver.
    void SetDeviceIDPossibleZeroModeEnabled(bool Value);
    Byte AktMaxDetectIndex() const { return FMaxDetectIndex; }
    TSystemStatus GetSystemStatus() const { return FSystemStatus; }
    // Stores a differing status and tells the links, then OnSystemStatusChanged.
    void SetSystemStatus(TSystemStatus Value);
    // The question hook for questions nobody answers through an event.
    const THARTNetworkAskUser& AskUser() const { return FAskUser; }
    void SetAskUser(THARTNetworkAskUser Value) { FAskUser = std::move(Value); }

    // ---- the device list (owned device objects, in the order the scans found them)
    void Devices_FreeAll();
    // The driver of the device object at index; nullptr outside the list.
    THART_Generic* GetDevice(Byte index) const;
    // The device object itself; nullptr outside the list.
    THARTNetworkDeviceObject* GetDevice_(Byte index) const;
    Integer GetDeviceCount() const { return Integer(FDevices.size()); }
    // The driver of the first device with this device id; nullptr when none.
    THART_Generic* GetDeviceByDevID(Cardinal aDevID) const;
    // The first device object with the record's manufacturer, device type and device id; nullptr when none.
    THARTNetworkDeviceObject* FindDeviceObjectByDevID(const TDevice& aDevice) const;
    // Adds the device the scan driver has just identified: 0 added, 1 not supported (or no driver), 2 listed.
    Byte AddDetectedDevice(THART_Generic* aDriver);
    void SetDevIDPossibleZeroModeATDevIndex(Integer devIndex, bool devid_possible_zero_en);
    bool GetDevIDPossibleZeroModeATDevIndex(Integer devIndex) const;
    // A listed device other than the one at AktAdr has the short address KeresendoSAddress.
    bool DevicePollingAddressIsUsed(Byte KeresendoSAddress, Byte AktAdr) const;
    bool DeviceCalibrateIsEnabled(Byte dev_index) const;

    // ---- observer records (not owned)
    void RegisterLink(THARTNetworkEventLinks* aEventLink);
    void UnRegisterLink(THARTNetworkEventLinks* aEventLink);

    // ---- whatever runs
    void ClearDetectAndBacthcmdIndex();
    // Asks the running operation to stop, by the status.
    void CancelInProgressProcess();
    // The port is gone: whatever waits for it ends at once (polling, a scan as if stopped, a single-device batch
    // with error, the multi-device batches, the auto-repeat mode); nothing more is sent for it.
    void TerminatedInProgressProcess();
    // A parameter read or write batch is asked to stop.
    void GetParamsCancel();
    void SendParamsCancel();
    bool GetParamsCancelRequest() const { return FGetParamsCancelRequest; }
    bool SendParamsCancelRequest() const { return FSendParamsCancelRequest; }

    // One row in the transport's log, when there is a transport with a log.
    void AddLog(const QString& Category, const QString& Text, TLogClassType LogClass = LogClass_AutoByClassName);

    // ---- the cancel time-out: a cancel request that is not honoured in time ends the operation by force
    void StartCancelTimeOut(Cardinal Interval);
    void StopCancelTimeOut();
    bool CancelTimeOutArmed() const { return FTimeOutTimer_Progress; }
    Cardinal CancelTimeOutValue() const { return FTimeOutTimer_TimeOutValue; }

    // ---- the scan
    // Visits the addresses 0 to aMaxAddress.
    void Detect(Byte aMaxAddress);
    // Visits start_cim to end_cim (at most 63); nothing when end_cim < start_cim or start_cim > 63.
    void SpecialDetect(Byte MaxRetryNum, bool OnlyFirstDetectOn, Byte start_cim, Byte end_cim,
                       bool aNoClearDeviceListBeforeStarDetect);
    void DetectCancel();
    bool GetDetectingIsProgress() const { return FDetectInProgress; }

    // ---- single-device batches, one command, auto-repeat
    // Runs the batch list of the device at index under the status; callers start one only on an idle network.
    void StartSingleBatchCommandList(Byte index, TSystemStatus sys_status);
    void CancelSingleBatch();
    // Sends the request the caller has just built in the device's driver (nothing when none was built).
    void SendOneCmd(Byte index);
    void SendOneCmdAtBackground(Byte aIndex);
    void StartSingleBatchCommandListAutoTimerRepeatMode(Byte index, Integer AutoRepeatTimeInSec,
                                                        TSystemStatus sys_status);
    void StopAutoTimerRepeatMode();
    bool OneDeviceCmdInProgress() const { return FOneDeviceCmdInProgress; }
    bool AutoRepeatTimerModeAktiv() const { return FAutoRepeatTimerModeAktiv; }
    bool SingleLastCMDNoAnswerError() const { return FSingleLastCMDNoAnswerError; }
    Byte LastCmdDeviceIndex() const { return FLastCmdDeviceIndex; }

    // ---- multi-device batches
    // Reads the identification texts of every device with a usable device id.
    void GetTagsMessage();
    void CancelMultiBatchProgress();
    // The next device after last_dev_index (from 0 when negative) with a usable device id; -1 when none.
    Integer GetNextMultiBatchDevIndex(Integer last_dev_index) const;
    // Runs the prepared batch lists of the selected devices with a usable device id, one after the other.
    void StartMultiBatchCommandList(TSystemStatus sys_status);
    bool BatchInProgress() const { return FBatchInProgress; }

    // ---- polling
    // Adds (add) or removes the kind of window that wants the device polled; see BaseHARTNetworkPolling.cpp.
    bool SetPollingListItem(Byte dev_index, bool add, TPollingItemType kind);
    // Only in the no-window mode, where the caller fills the list; false otherwise.
    bool AddItemToPollingList(Byte dev_index_id);
    bool DelItemFromPollingList(Byte dev_index_id);
    bool ClearAllItemFromPollingList();
    TPollingListItem* FoundPollingListItemByDevIndexID(Byte dev_index_id) const;
    Integer GetPollingListCount() const { return Integer(FPollingList.size()); }
    // Nullptr outside the list.
    TPollingListItem* GetPollingListItem(Integer index) const;
    bool GetPollingNoWindowModeEnabled() const { return FPollingIsNoWindowModeEN; }
    void SetPollingNoWindowModeEnabled(bool Value) { FPollingIsNoWindowModeEN = Value; }
    // Polling of the devices whose windows want it; false when refused or nothing could be started.
    bool DevicesPollingOn_ATMeasWindowMode();
    // Polling of the list the caller filled.
    bool DevicePollingOn_ATNoWindowModeEnabled();
    // One pass over the list, then polling ends.
    bool DevicePollingOn_ONECycle();
    // Polling ends after the answer in progress (at once while paused).
    void DevicesPollingStop();
    // Polling ends at once when the limit timer runs, otherwise as DevicesPollingStop.
    void DevicesPollingStopImmediately();
    // Polling pauses after the answer in progress; resume sends the same request again.
    void DevicesPollingPause();
    void DevicesPollingResume();
    // The user limit in seconds; 0 or off: none. Capped at the system limit; takes effect at the next start.
    void SetDevicePollingUserMaxTimerMode(bool max_timer_mode_active, Cardinal max_timer_value);
    // The system limit (on with 30 days from the start); 0 switches it off.
    void SetDevicePollingGlobalMaxTimerMode(bool max_timer_mode_active, Cardinal max_timer_value);
    bool GetPollingStateIsProgress() const { return FPollingInProgress; }
    bool PollingStateIsProgress() const { return FPollingInProgress; }
    bool GetPollingStateIsPaused() const { return FPollingIsPaused; }
    // The last progress state while polling runs; -1 otherwise.
    TPollingState GetPollingProgressState() const
    {
        return FPollingInProgress ? FLastPollingState : TPollingState::None;
    }
    // The number of the device's polling turn: it goes on at the end of every turn of the device, whether the
    // turn answered or not, and for every polled device when polling pauses or ends. Two point sets taken at
    // turns of consecutive numbers have no turn without a sample between them.
    Cardinal PollingTurnOf(Byte DevIndex) const;
    bool PollingUserMaxTimerActive() const { return FPollingUserMaxTimerModeEnabled; }
    bool PollingSystemMaxTimerActive() const { return FPollingGlobalMaxTimerModeEnabled; }
    Cardinal PollingUserMaxTimerValue() const { return FPollingUserMaxTimerValue; }
    Cardinal PollingGlobalMaxTimerValue() const { return FPollingGlobalMaxTimerValue; }
    // "%d:%0.2d:%0.2d": hours, minutes, seconds.
    static QString SecToHMSStr(Cardinal Sec);

    // ---- recordings (BaseHARTNetworkRecording.cpp)
    // Mode 0 normal (holds the network), 1 silent background (uses the network only while it is idle);
    // aRecordingOptions goes to the driver's recording batch. False when it cannot start.
    bool StartRecordingNow(Integer aRecordingMode, Integer aRecordingOptions, Integer aDevIndexID);
    // Prepares the recording and waits for StartRecordingStartTrigger (a normal one holds the network meanwhile).
    bool StartRecordingAndWaitStartTrigger(Integer aRecordingMode, Integer aRecordingOptions, Integer aDevIndexID);
    // The start time has come. A trigger for another device, or in another state, ends the prepared
    // recording and gives false.
    bool StartRecordingStartTrigger(Integer aDevIndexID);
    // aDevIndexID -1: whatever device. A normal recording not stopped at once ends at its next answer.
    void StopRecording(Integer aDevIndexID, bool aStopImmediately);
    // A silent recording gives the network to another operation; with aRestart the idle checker starts.
    void SuspendRecording(bool aRestart);
    void ResumeSuspendedRecording();
    bool RecordingIsProgress() const { return FRecordingProgress; }
    bool RecordingIsReallyStarted() const { return FRecordingProgressReally; }
    bool RecordingIsSuspended() const { return FRecordingSuspended; }
    Integer RecordingMode() const { return FRecordingMode; }
    Integer RecordingDevIndexID() const { return FRecordingDevIndexID; }
    TRecordingState RecordingState() const { return FRecordingState; }
    TRecordingStatusIn RecordingStatus() const { return FRecordingStatus; }
    bool RecordingEnabledSuspendMode() const { return FRecordingEnabledSuspendMode; }
    void SetRecordingEnabledSuspendMode(bool Value) { FRecordingEnabledSuspendMode = Value; }
    bool RecordingIDLECheckerRuns() const { return FRecordingIDLECheckerRuns; }
    // The port went while a recording ran: the recording is held, it reads nothing and keeps the network
    // (a normal one) until the port is open again and ResumeRecordingAfterLinkLoss lets it go on, or it is
    // stopped.
    bool RecordingLinkLost() const { return FRecordingLinkLost; }
    void ResumeRecordingAfterLinkLoss();
    // Holds the recording until the port and its devices are back (a recording started while they are asked).
    void HoldRecordingForLostLink();

    // After a lost port is open again, asks each device found before by its unique (long) address for its
    // identity (command 0). Only the device itself answers its long address: another device under the port's
    // name, or none, leaves the device unconfirmed. Done gets the indexes of the devices that did not answer as
    // themselves, and whether the check was cut short (the port lost again, or the network busy so that it could
    // not start: every device unconfirmed, none found to be another); it is called once. The network is idle
    // again when Done runs, unless it was busy.
    using TIdentityCheckEnd = std::function<void(const std::vector<Byte>& Unconfirmed, bool CutShort)>;
    void CheckDevicesIdentity(TIdentityCheckEnd Done);
    bool IdentityCheckRuns() const { return bool(FIdentityDone); }
    // The devices the port life's last asking found not answering as themselves, by index.
    const std::vector<Byte>& DevicesNotConfirmed() const { return FDevicesNotConfirmed; }
    // The device the asking waits for (its index) and how many it asks; -1 while none is asked.
    Integer IdentityCheckIndex() const { return FIdentityDone ? FIdentityIndex : -1; }

    // ---- the port's life
    // The one owner of the port's life: every open, close, loss and return goes through it, and the work that
    // holds and goes on with it. Its hooks are the engine's; whoever shows the network adds the polling start and
    // whether a window holds the network, and listens to its changes.
    TPortLife* PortLife() const { return FPortLife.get(); }
    // A device window's read or send while the port is not open: the port opens through the port's life (after a
    // loss only when its device is back); true when it is open now.
    bool ReopenPortForWindow();
    // The port life's hooks back to the engine's own (whoever added to them lets go).
    void ResetPortLifeHooks();
    // The port's device is there, is the USB device the network opened (where it is one), and no other program holds
    // it (always true for a link that is not a serial port).
    bool PortDevicePresent() const;
    // Why it is not: Gone, OtherDevice or HeldByOther; None when it is there.
    TPortLifeReason PortAbsence() const;
    // The user chose the port again: whatever device is under its name now is the network's (its devices are asked
    // before work goes on with it).
    void TakeDeviceUnderPortName();
    // The port is closed and the device behind its name is not the one the network last had open there (a new
    // terminal or a link made anew, another USB adapter): seen by nobody, as the port list may not have looked.
    bool PortDeviceChangedUnseen() const;

    // ---- the devices' windows (each does nothing, or answers false or -1, outside the device list)
    Integer GetMeasWindowNumbers() const;
    Integer GetTrendWindowNumbers() const;
    Integer GetVisibleTrendWindowNumbers() const;
    Integer MeasWindowNumbers() const { return GetMeasWindowNumbers(); }
    Integer VisibleTrendWindowNumbers() const { return GetVisibleTrendWindowNumbers(); }
    // Opens the measuring window at the rectangle's left and top and puts the device on the polling list.
    void ShowDeviceMeroAblak(Byte dev_index, const QRect& myRect);
    // Takes the device off the polling list and closes its window; the last window stops polling.
    void HideDeviceMeroAblak(Byte dev_index);
    void HideAllDeviceMeroAblak();
    void ShowDeviceProgAblak(Byte dev_index);
    void ShowDeviceCalAblak(Byte dev_index);
    // A device window that closes itself once its act has ended (the close's write) tells the act's outcome here,
    // where the user still sees it: a row of the network's log and OnDeviceWindowOutcome (the node window's line).
    void TellDeviceWindowOutcome(Byte dev_index, const QString& Text);
    // The programming window of the device whose programming window opened last; nullptr when none.
    IDevProgWindow* GetDevicePrgWin() const;
    Integer LasDevProgWinIndex() const { return FLasDevProgWinIndex; }
    void ShowDeviceTrendAblak(Byte dev_index);
    void CloseDeviceTrendAblak(Byte dev_index, bool Win_Free_AT_Close);
    void CloseAllDeviceTrendAblak(bool Win_Free_AT_Close);
    bool IsDeviceEchoMapSupported(Byte aDevIndex) const;
    bool IsDeviceEchoMapCreatedOk(Byte aDevIndex) const;
    void ShowDeviceEchoMapAblak(Byte aDevIndex);
    void CloseDeviceEchoMapAblak(Byte aDevIndex, bool aWinFreeAtClose);
    bool IsDeviceHasFactoryCalWindow(Byte aDevIndex) const;
    bool IsDeviceSupportedFactoryCalWindow(Byte aDevIndex) const;
    bool IsDeviceShowingFactoryCalWindow(Byte aDevIndex) const;
    bool IsDeviceFactoryCalWindowShowEnabled(Byte aDevIndex) const;
    bool IsDeviceFactoryCalWinCreatedOk(Byte aDevIndex) const;
    Integer ShowDeviceFactoryCalWinModal(Byte aDevIndex);
    void ShowDeviceFactoryCalWinNormal(Byte aDevIndex);
    void CloseDeviceFactoryCalWin(Byte aDevIndex, bool aFreeAndDestroyWindow);

    // ---- published events
    TSystemStateChangedEvent OnSystemStatusChanged;
    TDeviceSearchingStartEvent OnDeviceSearchingStart;
    TDeviceSearchingProgressEvent OnDeviceSearchingProgress;
    TDeviceSearchingCancelEvent OnDetectCancelByUserEnabled;
    TDeviceSearchingEndCancelEvent OnDetectCancelByUser;
    TNEndOfDetectEvent OnEndOfDetect;
    TErrorOfDetectEvent OnErrorByDeviceDetect;
    TNDeviceChangedEvent OnDeviceChanged;
    TNDeviceChangedEvent OnDeviceFrameError;
    TNDeviceChangedEventPrgWF OnDeviceChangedPrgCalWF;
    TNDeviceChangedEventPrgWF OnDeviceErrorPrgCalWF;
    TDeviceSimpleCMDStartEvent OnOneDeviceCMDStart;
    // Told when a device's trend window was shown, hidden, minimised or freed, also by the window's own close
    // button: whoever shows whether a trend window is open follows it.
    std::function<void(Integer DevID)> OnTrendWindowShownOrHidden;
    // Told when the network's port is lost, to the device window that holds the network's events: what it shows
    // can no longer be read from the device, nor be written to it.
    std::function<void()> OnPortLostPrgCalWF;
    // Told when the lost port is there again (not yet opened): the window no longer says that it is lost.
    std::function<void()> OnPortBackPrgCalWF;
    // The identity check asks the device at Index (of Count) now.
    std::function<void(Integer Index, Integer Count)> OnIdentityCheckProgress;
    TDeviceSimpleCMDProgressEvent OnOneDeviceCMDProgress;
    TDeviceSimpleCMDCancelEvent OnOneDeviceCMDCancel;
    TDeviceSimpleCMDEndEvent OnOneDeviceCMDEnd;
    TDeviceSimpleCMDEndCancelEvent OnOndeDeviceCMDEndCancel;
    TDeviceSimpleCMDErrorEvent OnOneDeviceCMDError;
    TDevicesBatchCMDStartEvent OnDevicesBatchCMDStart;
    TDevicesBatchCMDProgressEvent OnDevicesBatchCMDProgress;
    TDevicesBatchCMDCancelEvent OnDevicesBatchCMDCancel;
    TDeviceSimpleCMDEndEvent OnDevicesBatchCMDEnd;
    TDevicesBatchCMDEndCancelEvent OnDevicesBatchCMDEndCancel;
    TDeviceSimpleCMDErrorEvent OnDevicesBatchCMDError;
    TDeviceRepeatTimerProgressEvent OnRepeatTimerProgress;
    TDeviceStartPollingEvent OnPollingDevicesStart;
    TDevicePollingProgressEvent OnPollingDeviceProgress;
    TDevicePollingProgressMaxTimerEvent OnPollingMaxTimerProgress;
    TDevicePollingProgressMaxTimerEvent OnPollingGlobalMaxTimerProgress;
    TDevicePollingPauseEvent OnPollingPaused;
    TDevicePollingPauseEvent OnPollingResumed;
    TDevicePollingEndEvent OnPollingDeviceEnd;
    TDevicePollingErrorEvent OnPollingDeviceError;
    TDevicePollingNoMoreErrorEvent OnPollingDeviceNoMoreError;
    TDeviceWinNotifyEvent OnDeviceProgWinShow;
    TDeviceWinNotifyEvent OnDeviceProgWinClose;
    TDeviceWinNotifyEvent OnDeviceCalWinShow;
    TDeviceWinNotifyEvent OnDeviceCalWinClose;
    std::function<void(Integer DevID, const QString& Text)> OnDeviceWindowOutcome;
    TRecordingModeEvent OnRecordingStart;
    TRecordingModeEvent OnRecordingStartButWaitStartTriggerSignal;
    TRecordingStopEvent OnRecordingStop;
    TRecordingProgressEvent OnRecordingProgress;
    TNotifyEvent OnRecordingFirstCycleEnd;
    // A cycle (one pass through the recording batch from its first step) begins, and one is complete; a cycle
    // broken off by a suspension or a lost link never ends, the next begins anew.
    TNotifyEvent OnRecordingCycleStart;
    TNotifyEvent OnRecordingCycleEnd;
    TRecordingErrorEvent OnRecordingError;
    TRecordingIDLECheckerProgressEvent OnRecordingIDLECheckerProgress;
    // The recording is held because the port went (true), or goes on with the port back (false).
    TRecordingLinkEvent OnRecordingLinkLost;

protected:
    // Where the transport's answers and errors go.
    enum TTransportUse { ntu_Idle, ntu_Detect, ntu_Tags, ntu_MultiBatch, ntu_Polling, ntu_Recording, ntu_Identity };
    // What a walk over a batch reached.
    enum TWalkResult { wr_Request, wr_End, wr_QueryFailed, wr_ControlOther, wr_Passed };

    // Runs a handler of an observer record: what it raises must not stop the others or the engine.
    template <class F>
    static void GuardedLinkCall(F&& Call)
    {
        try {
            Call();
        } catch (...) {
            LogSwallowedException("HART network: an observer's handler");
        }
    }

    // ---- core
    struct TTransportDispatch;
    struct TTransportSendErrorDispatch;
    void BindTransport(TTransportUse Use, Integer RetryCount);
    void BindIdleHandlers();
    // Lets go of the transport's events and frame test.
    void UnbindTransport();
    void TransportReceived(const Byte* Buffer, int Count);
    void TransportError(const QString& ErrorStr, TComErrorKind Kind);
    void TransportSendError(const QString& ErrorStr, TComErrorKind Kind);
    // Hands a frame to the transport; false when it did not go (the error path has then run).
    bool SendRaw(const Byte* Buffer, int Count);
    // A frame to a listed device, counted in its counters whichever road sends it.
    bool SendToDevice(THART_Generic* Driver, const Byte* Buffer, int Count);
    // Sends the last frame again, counted in the counters of the device it goes to (none: Driver nullptr).
    void ResendLastFrameTo(THART_Generic* Driver);
    // Sends the request the device's driver has just built; false when none was built or it did not go.
    bool SendDeviceFrame(Byte index);
    void LogProcessResult(TComError Result, THART_Generic* Driver);
    // After Process: when the answer was not the answer to the request out (a late answer to an earlier
    // request, one from another device), it is logged and passed over, and the exchange goes on waiting for
    // its own answer; true then, and the caller does nothing more with it. When the transport cannot wait on,
    // the exchange ends as one without an answer (the operation's "No answer!" handling runs) and the result
    // is true as well. CountLost: the passed-over answer counts as a lost one in the driver's statistics.
    bool PassedOverAnswerNotForRequest(THART_Generic* Driver, bool CountLost);
    void CancelTimeOutExpired();
    // From the walker's result on: builds the requests of the steps reached; a step that builds no frame is
    // passed like a control result 1. A control code outside 0-3 is returned unless SendControlOther.
    TWalkResult WalkToRequest(TBatchWalker::TStepResult Step, THART_Generic* Driver, bool SendControlOther);
    // The answer counts as damage in transit: a check-byte or length error, a communication error reported
    // by the device, or a busy device.
    static bool IsDamagedAnswer(THART_Generic* Driver);
    // Counts the answer Process has just taken in the driver's "received" counter when it came whole: a refusal
    // (a response code, a command the device does not know, busy) is an answer as much as a good one; a frame
    // damaged on its way is not.
    static void CountAnswer(TComError Result, THART_Generic* Driver);
    static bool HasUsableDevID(THART_Generic* Driver);
    Integer AskTheUser(const THARTNetworkQuestion& Question);
    void RaiseDeviceChanged(THART_Generic* Driver);
    void RaiseDeviceFrameError(THART_Generic* Driver);
    // The walker's cursor moved from From to To (To == From: the step is sent again; From == BatchNoStep:
    // the first step of a batch).
    void CountStep(Byte From, Byte To);
    // Takes and drops a request built earlier and never sent, so that no step sends it by mistake.
    static void DropStaleRequest(THART_Generic* Driver);
    // An operation starts: later ends compare it to see whether a handler started another in between.
    void BeginOperation() { ++FOperationSerial; }
    bool SameOperation(std::uint64_t Serial) const { return Serial == FOperationSerial; }
    void SetIdleUnlessRestarted(std::uint64_t Serial);

    // ---- the identity check after a lost port
    void IdentityNext();
    void IdentityNextSoon();
    void IdentityReceived(const Byte* Buffer, int Count);
    void IdentityComError(TComErrorKind Kind);
    void AbandonIdentityCheck(bool PortLost);
    void EndIdentityCheck(bool PortLost, bool Cancelled = false);

    // ---- the scan
    void StartDetection();
    void DetectPrepareAddressAndSend();
    void DetectWalk(TBatchWalker::TStepResult Step, Byte From);
    void DetectNextAddress();
    void DetectReceived(const Byte* Buffer, int Count);
    void DetectComError(const QString& ErrorStr, TComErrorKind Kind);
    void DetectSendError(const QString& ErrorStr);
    void DetectProgress(Integer position, TFoundTypes State, const QString& Text);
    void DetectError(const QString& ErrorMsg, bool process_end);
    enum TDetectEnd { de_Normal, de_Cancelled, de_Error };
    void EndDetection(TDetectEnd How, const QString& ErrorMsg = QString());
    THARTNetworkDeviceObject* FindDeviceObjectByIdent(THART_Generic* Driver) const;

    // ---- single-device batches
    bool RunSingleBatch(Byte index, TSystemStatus sys_status);
    void SingleBatchWalk(TBatchWalker::TStepResult Step, Byte From);
    void SingleBatchNextStep();
    void SingleBatchContinue();
    bool SingleBatchNothingLeftToSend() const;
    void SingleBatchReceived(const Byte* Buffer, int Count);
    void SingleBatchComError(const QString& ErrorStr, TComErrorKind Kind);
    void SingleBatchSendError(const QString& ErrorStr);
    void SingleBatchResend(bool ClearCounter = false);
    void ReportSingleBatchError(const QString& ErrorMsg, TRetryErrorMode Mode);
    void EndSingleBatch(bool EndError);
    void EndSingleBatchCancelled();
    bool SendCancelRemote();
    void FinishSingleBatchEnd();
    void OpenOneCommand(Byte index, TSystemStatus Status);
    bool RunAutoRepeatBatch();
    void RearmAutoRepeatTimer();
    void AutoRepeatTimerTick();
    // Ends the auto-repeat mode; the device's batch list is emptied unless the caller is about to run it.
    void EndAutoRepeatMode(bool aClearBatchList = true);
    void DoRepeatTimerProgress();

    // ---- multi-device batches
    void TagsWalk(TBatchWalker::TStepResult Step);
    void TagsNextDevice();
    void TagsReceived(const Byte* Buffer, int Count);
    void TagsComError(const QString& ErrorStr, TComErrorKind Kind);
    void TagsSendError(const QString& ErrorStr);
    void ReportTagsBatchError(const QString& ErrorMsg, Byte DevIndex, TRetryErrorMode Mode);
    void ReportDevicesBatchError(const QString& ErrorMsg, Byte DevIndex, TRetryErrorMode Mode,
                                 const std::function<void()>& NextDevice, const std::function<void()>& EndWithError);
    // Ends the tag batch (TagsBatch: every device) or the multi-device batch (the selected devices): their
    // batch lists emptied, the idle handlers back, the cursors reset; Report raises the end event; then idle
    // unless the handler started something new.
    void EndDevicesBatch(bool TagsBatch, const std::function<void()>& Report);
    void EndTagsBatch(bool EndError);
    void EndTagsBatchCancelled();
    Integer GetNextSelectedBatchDevIndex(Integer last_dev_index) const;
    void MultiBatchWalk(TBatchWalker::TStepResult Step);
    void MultiBatchNextDevice();
    void MultiBatchReceived(const Byte* Buffer, int Count);
    void MultiBatchComError(const QString& ErrorStr, TComErrorKind Kind);
    void MultiBatchSendError(const QString& ErrorStr);
    void ReportMultiBatchError(const QString& ErrorMsg, TRetryErrorMode Mode);
    void EndMultiBatch(bool EndError);
    void EndMultiBatchCancelled();
    // A batch-cancel question for the device being served; true: stop.
    bool AskDevicesBatchCancel(Byte DevIndex, Integer CountNum, Byte CmdIndex);

    // ---- polling
    bool StartPolling();
    // False (and the refusal logged) while the system limit is off or once it has run out.
    bool PollingSystemLimitAllowsStart();
    TPollingListItem* CurrentPollingItem() const;
    // The next entry after FromIndex not marked for removal (the entry itself last), then the marked entries
    // are removed; FLastPollingIndex follows the entry found. Nullptr when there is none.
    TPollingListItem* GetNextPollingListItem(Integer FromIndex);
    void PreparePollingItemBatch(TPollingListItem* Item);
    // From Step on, leaves every device whose batch runs out; true with a request built for the current
    // device, false when polling has to end.
    bool PollingWalk(TBatchWalker::TStepResult Step);
    // Leaves the current device for the next entry, sending nothing; false when polling has to end.
    bool PollingLeaveDevice();
    // Sends the request built for the current device; false when polling has ended meanwhile.
    bool PollingSendRequest();
    void PollingNextCmd();
    void PollingNextDevice();
    // The entry polled when its request went out was taken off the list: on with the next entry.
    void PollingGoOnAfterRemovedEntry();
    void PollingReceived(const Byte* Buffer, int Count);
    void PollingComError(const QString& ErrorStr, TComErrorKind Kind);
    void PollingSendError(const QString& ErrorStr, TComErrorKind Kind);
    void PollingComStateChanged(Integer ComState);
    void PollingThresholdTest(const QString& ErrorMsg, TComErrorKind Kind);
    void PollingProgress(Integer DevIndex, Integer CmdIndex, TPollingState PrState);
    void RaisePollingError(const QString& ErrorMsg, Integer DevIndex, TComErrorKind Kind);
    void RaisePollingNoMoreError(Integer DevIndex);
    void PausePolling();
    void RequestPollingCancel();
    // Ends polling at once while nothing is outstanding, otherwise after the answer in progress.
    void StopPollingAfterExchange();
    bool NothingWantsPolling() const;
    void EndPolling();
    void StartPollingMaxTimer();
    void StopPollingMaxTimer();
    void PollingMaxTimerTick();
    void PollingMaxTimerElapsed(bool UserLimit);
    void RaisePollingMaxTimerProgress(Cardinal Remaining, bool Elapsed);

    // ---- recordings
    bool PrepareRecording(Integer aRecordingMode, Integer aRecordingOptions, Integer aDevIndexID);
    // A control item at the cursor at the start of a cycle: only 1 and 2 let the cycle start.
    bool RecordingCycleStartControl();
    // Starts (or suspends) a prepared silent recording; true.
    bool RunOrSuspendSilentRecording();
    // Builds the request at the cursor and sends it (normal start and trigger).
    void SendRecordingRequestAtCursor();
    void RunRecordingCycle();
    void RecordingReceived(const Byte* Buffer, int Count);
    void RecordingComError(const QString& ErrorStr, TComErrorKind Kind);
    void RecordingSendError(const QString& ErrorStr, TComErrorKind Kind);
    // The port is gone: the request out is given up and the recording held (RecordingLinkLost).
    void RecordingNextStep();
    void RecordingNextGroupStep();
    // One step on (past the end: back to 0, the first cycle complete).
    void RecordingStepCmd(Integer aSteps = 1);
    // The item after the next separator (whose function runs). A separator that ends the batch: after an
    // error the item after the cursor, after a control step's jump 255.
    Byte RecordingNextGroupIndex(Byte aCursor, bool aAfterError) const;
    // Examines the item at the cursor: control items are asked, separators passed, a request is sent.
    void RecordingExamine();
    void RecordingSendCurrent();
    // The cursor went back to the first step: a cycle is complete and the next begins.
    void RecordingCycleComplete();
    void RecordingCycleBegins();
    void EndRecording(bool aError);
    // A scan or a multi-device batch starts: the recording stops, whatever its kind, before it begins.
    void StopRecordingForOperation();
    void RecordingProgress(TRecordingState State, Integer Cmd);
    QString RecordingDeviceText() const;
    void StartRecordingIDLEChecker();
    void StopRecordingIDLEChecker();
    void RecordingIDLECheckerTick();
    bool RecordingSilentSuspendable() const;
    // The recording gives the transport back: the frame in progress dropped, the idle handlers bound.
    void ReleaseRecordingTransport();

    // ---- window hooks
    void HookTrendWinEvents(THARTNetworkDeviceObject* Device);
    void TrendWinShow(Integer DevID);
    void TrendWinClose(Integer DevID);
    void TrendWinClosed(Integer DevID);
    void TrendWinHide(Integer DevID);
    void TrendWinCloseQuery(THARTNetworkDeviceObject* Device, TTrendWinCloseSettings& aCloseSettings);
    // Closes one trend window after its question was answered (Free: free it, else hide it).
    void CloseTrendWinDecided(Byte dev_index, bool Free);
    QString TrendWinCloseQuestion(THARTNetworkDeviceObject* Device) const;
    void LogDeviceWindow(const QString& Text, Integer DevID);

    // ---- fields common to all operations
    Integer FMyID = 0;
    TComponent* FOwner = nullptr;
    TComEngine* FComEngine = nullptr;
    // The master bit of the last request sent: the frame test waits for the answer to that master.
    bool FAnswerToPrimary = true;
    std::vector<THARTNetworkDeviceObject*> FDevices;
    TEventLinkList FEventLinks;
    TSystemStatus FSystemStatus = sys_stat_IDLE;
    bool FDevIDPossibleZeroModeOn = false;
    Byte FLastCmdDeviceIndex = 0;
    Byte detectindex = 0;
    Byte batchcmdindex = 0;
    Integer FAktCmdBatchCommandNum = 0;
    Integer FAktCmdBatchIndexNum = 0;
    // A settings read whose parameter requests were counted in its length at its start: a step sent again
    // lengthens it only when it runs past that.
    bool FSettingsReadCountedAhead = false;
    Integer FMaxReSendRetryNum = 5;
    std::unique_ptr<TComEngineTimer> FTimeOutTimer_CancelTime;
    bool FTimeOutTimer_Progress = false;
    Cardinal FTimeOutTimer_TimeOutValue = 5000;
    bool FSingleLastCMDNoAnswerError = false;
    bool FGetParamsCancelRequest = false;
    bool FSendParamsCancelRequest = false;
    THARTNetworkAskUser FAskUser;
    TTransportUse FTransportUse = ntu_Idle;
    TPortLife::THooks PortLifeHooks();
    // The identity of the port's device at its last open (serial mode).
    std::unique_ptr<TPortIdentity> FPortIdentity;
    QString FPortIdentityPort;
    TIdentityCheckEnd FIdentityDone;
    std::vector<Byte> FDevicesNotConfirmed;
    std::unique_ptr<TPortLife> FPortLife;
    Integer FIdentityIndex = -1;
    Integer FIdentityResends = 0;
    std::vector<Byte> FIdentityUnconfirmed;
    std::uint64_t FIdentitySerial = 0;
    // Lives as long as the network: a queued next step finds it gone after the network's end.
    std::shared_ptr<char> FIdentityLife = std::make_shared<char>();
    // The walk over the batch of the device being served.
    std::unique_ptr<TBatchWalker> FWalker;
    std::uint64_t FOperationSerial = 0;

    // ---- the scan
    THART_Generic* HART_DeviceForDetection = nullptr;
    bool FOnlyFirstDetect = true;
    Byte FMaxDetectIndex = 63;
    bool FSpecialDetectMetodOn = false;
    Byte FSpecialDetectKezdoCim = 0;
    Byte FSpecialDetectVegCim = 63;
    Byte FSpecialDetectMaxRetryNum = 1;
    bool FSpecialDetectOnlyFirstDetectOn = false;
    bool FSpecialDetectModeNoClearDevList = false;
    bool FDetectInProgress = false;
    bool FDetectStopRequest = false;
    TFoundTypes FDetectStateProgress = f_searching;

    // ---- single-device batches
    bool FOneDeviceCmdInProgress = false;
    bool FOneDeviceCmdCancelRequest = false;
    bool FOneDivceCmdCancelProgress = false;
    // The end of the batch has begun: a second end is ignored.
    bool FSingleBatchEnding = false;
    // The cancel-remote request is out; its answer or silence finishes the end.
    bool FCancelRemotePending = false;
    bool FPendingEndError = false;
    bool FPendingEndCancelled = false;
    Byte FSingleBatchDevIndex = 0;
    std::unique_ptr<TComEngineTimer> FAutoRepeatTimer;
    bool FAutoRepeatTimerModeAktiv = false;
    Cardinal FAutoRepeatTimerTimeValue = 10;
    Cardinal FAktRepeatTimerTimeValue = 10;
    Byte FAutoRepeatTimerDevIndex = 0;
    TSystemStatus FAutoRepeatTimerDevSysStat = sys_stat_IDLE;
    Integer FAutoRepeatTimerStateIndex = 0;

    // ---- multi-device batches
    bool FBatchInProgress = false;
    bool FBatchStopRequest = false;
    Integer FMultiBatchLastDeviceIndex = -1;
    Byte FMultiBatchLastCmdIndex = 0;
    Integer FMultiBatchCmdDbNum = 0;
    bool FMultiBatchDevicesCmdCancelProgress = false;

    // ---- polling
    std::vector<std::unique_ptr<TPollingListItem>> FPollingList;
    Integer FLastPollingIndex = 0;
    Byte FPollingDeviceIndex = 0;
    Byte FPollingCmdIndex = 0;
    bool FPollingInProgress = false;
    bool FPollingCancelRequest = false;
    bool FPollingPauseRequest = false;
    bool FPollingIsPaused = false;
    bool FPollingIsNoWindowModeEN = false;
    bool FPollingStartOneCycleMode = false;
    Integer FPollingErrorNumThreshold = 3;
    Integer FPollingErrorDevThreshold = 1;
    Integer FPaused_DevIndex = -1;
    Integer FPaused_PollingIndex = -1;
    Integer FPaused_PollingCmdIndex = -1;
    TPollingState FLastPollingState = TPollingState::Started;
    std::unique_ptr<TComEngineTimer> FPollingMaxTimeTimer;
    bool FPollingGlobalMaxTimerModeEnabled = true;
    Cardinal FPollingGlobalMaxTimerValue = 2592000;
    Cardinal FAktPollingGlobalMaxTimerValue = 0;
    bool FPollingUserMaxTimerModeEnabled = false;
    Cardinal FPollingUserMaxTimerValue = 0;
    Cardinal FAktPollingUserMaxTimerValue = 0;
    bool FPollingTimerImmediatelyStop = false;
    bool FPollingGlobalMaxTimerMarLejartEgyszer = false;
    // The HART command of the request out, as the entry notes its answer state.
    Byte FPollingSentCmd = 0;
    // The entry polled when the request went out was taken off the list: its answer is still the device's
    // own, and polling goes on with the next entry only after it.
    bool FPollingLeaveAfterAnswer = false;
    // A request is being handed to the transport: an error it reports at once is a failed send.
    bool FPollingSending = false;
    // EndPolling is running: a handler it calls cannot end polling a second time.
    bool FPollingEnding = false;
    // Which limit ran out and asked polling to stop: 0 none, 1 the user limit, 2 the system limit.
    Integer FPollingEndedByLimit = 0;
    // The polling turn numbers, by device index.
    std::map<Byte, Cardinal> FPollingTurns;
    void NextPollingTurnOfEveryPolledDevice();

    // ---- recordings
    TRecordingCmdList FRecordingCmdList;
    std::unique_ptr<TComEngineTimer> FRecordingIDLECheckerTimer;
    bool FRecordingIDLECheckerRuns = false;
    bool FRecordingProgress = false;
    bool FRecordingProgressReally = false;
    Integer FRecordingMode = 0;
    Integer FRecordingOptions = 0;
    Integer FRecordingDevIndexID = 0;
    Byte FRecordingCmdIndex = 0;
    TRecordingState FRecordingState = rec_stat_NotDefined;
    TRecordingStatusIn FRecordingStatus = rstatus_NotDefined;
    TRecordingStatusIn FRecordingStatusBeforeSuspend = rstatus_NotDefined;
    bool FRecordingStopRequest = false;
    bool FRecordingFirstCycleEnd = false;
    bool FRecordingEnabledSuspendMode = true;
    bool FRecordingSuspended = false;
    bool FRecordingLinkLost = false;
    Cardinal FRecordingSuspendReTime = 10;
    Cardinal FRecordingAktSuspendReTime = 0;
    bool FAutoStartIDLECheckTimerTempDisabled = false;
    Integer FRecordingMaxErrRetry = 3;
    Integer FRecordingReSendMaxRetryNum = 3;
    // The command of the request out.
    Byte FRecordingSentCmd = 0;

    // ---- windows
    Integer FLasDevProgWinIndex = -1;
};
